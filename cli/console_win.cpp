#include "console.h"

#include <atomic>

#include <windows.h>

namespace {

// The console calls its control handler on a thread of its own.
std::atomic<bool> interruptSeen{false};

// _isatty() is true for any character device, NUL included; only a console
// has a console mode.
bool isConsole(DWORD handle) {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(handle), &mode) != 0;
}

BOOL WINAPI onControl(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE; // closing the console or logging off still ends the program
    interruptSeen = true;
    return TRUE;
}

} // namespace

void catchInterrupt() {
    SetConsoleCtrlHandler(onControl, TRUE);
}

bool interrupted() {
    return interruptSeen;
}

// What a console program killed by Ctrl-C ends with.
int interruptedStatus() {
    return int(STATUS_CONTROL_C_EXIT);
}

bool stdinIsTerminal() {
    return isConsole(STD_INPUT_HANDLE);
}

bool stderrIsTerminal() {
    return isConsole(STD_ERROR_HANDLE);
}

namespace {

DWORD handleOf(FILE *stream) {
    return stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
}

} // namespace

bool isWindowsConsole(FILE *stream) {
    return (stream == stderr || stream == stdout) && isConsole(handleOf(stream));
}

bool writeConsoleText(FILE *stream, const QString &text) {
    std::fflush(stream); // what went out through the C library first stays first
    const auto *next = reinterpret_cast<const wchar_t *>(text.utf16());
    DWORD left = DWORD(text.size());
    while (left > 0) {
        DWORD written = 0;
        if (!WriteConsoleW(GetStdHandle(handleOf(stream)), next, left, &written, nullptr) ||
            written == 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}
