#include "console.h"

#include <signal.h>
#include <unistd.h>

namespace {

// The signal that asked to stop, 0 before any.
volatile sig_atomic_t interruptSeen = 0;

void onInterrupt(int number) {
    interruptSeen = number;
}

} // namespace

void catchInterrupt() {
    struct sigaction action = {};
    action.sa_handler = onInterrupt;
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    // kill and service managers stop a program with SIGTERM: the same stop.
    sigaction(SIGTERM, &action, nullptr);
    // A manifest reader that goes away early makes a write error with a
    // reason, not a silent death.
    signal(SIGPIPE, SIG_IGN);
}

bool interrupted() {
    return interruptSeen != 0;
}

// As a shell reports a program the signal ended: 130 for SIGINT, 143 for SIGTERM.
int interruptedStatus() {
    return 128 + (interruptSeen != 0 ? int(interruptSeen) : SIGINT);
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
