#pragma once

#include <QString>

#include <cstdio>

// What resizer-cli needs of its console, each platform's own way.

// From now on Ctrl-C (and on Unix SIGTERM) only asks to stop: interrupted()
// turns true and the run ends after the photo in progress.
void catchInterrupt();
bool interrupted();

// The exit status of a run that Ctrl-C or SIGTERM ended, as the platform's
// shells expect it.
int interruptedStatus();

// True when standard input, or standard error, is a terminal with a person at it.
bool stdinIsTerminal();
bool stderrIsTerminal();

// True when standard output or error, given as stream, is a Windows console,
// which takes text as UTF-16 and shows bytes in its OEM code page.
bool isWindowsConsole(FILE *stream);
// Writes text to such a console; false when it takes not all of it.
bool writeConsoleText(FILE *stream, const QString &text);
