#pragma once

#include <QFile>
#include <QString>

namespace engine {

// Why a source could not be opened.
enum class OpenFailure { None, Missing, Folder, NotRegularFile, Unreadable };

// Opens file (its name set) for reading without ever waiting: a pipe, a device or
// anything else that is not a file on disk is refused, even one put in the
// file's place after it was listed.
OpenFailure openSourceFile(QFile &file);

// How many times openSourceFile was called in this process: every open of a
// source, whoever asked, so that a test can tell how often a photo was opened.
qint64 sourceOpens();
// Counts one open; openSourceFile's own.
void countSourceOpen();

// The same, with the reason as the user reads it; empty when file is open.
QString openSource(QFile &file);

// The reason as the user reads it; empty for None.
QString openFailureText(OpenFailure failure);

} // namespace engine
