#pragma once

#include <QString>
#include <QStringList>

// The source paths the program starts with: the plain arguments, or the lines
// of a hand-off list file when the arguments are "-f" and that file.
QStringList startList(const QStringList &arguments);

// Reads a hand-off list file: one path a line, decoded from the local 8-bit
// code page (or from UTF-8 when the file starts with its byte-order mark) and
// trimmed, empty lines kept. The file is deleted afterwards only
// when it is one that a launcher made: a regular file, not a symbolic link,
// directly inside the temporary directory.
QStringList readHandOffList(const QString &path);
