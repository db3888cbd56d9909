/*
 * Turns Ctrl-C into a flag that interrupted() reads, and tells terminals from files and pipes with
 * isatty().
 */
#include "console.h"

#include <signal.h>
#include <unistd.h>

namespace {

volatile sig_atomic_t interruptSeen = 0;

void onInterrupt(int) {
    interruptSeen = 1;
}

} // namespace

void catchInterrupt() {
    struct sigaction action = {};
    action.sa_handler = onInterrupt;
    // Without this flag, Ctrl-C would make a blocked read() fail with EINTR instead of resuming.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
}

bool interrupted() {
    return interruptSeen != 0;
}

int interruptedStatus() {
    return 128 + SIGINT;
}

bool stdinIsTerminal() {
    return isatty(STDIN_FILENO);
}

bool stderrIsTerminal() {
    return isatty(STDERR_FILENO);
}

bool isWindowsConsole(FILE *) {
    return false;
}

bool writeConsoleText(FILE *, const QString &) {
    return false;
}
