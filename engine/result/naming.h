#pragma once

#include <QDateTime>
#include <QString>

namespace engine {

// The full output path for one result, ending in .jpg or .jpeg: the
// extension of a source in another format is replaced by .jpg. Raises the process-wide output
// counter first (safe from any thread) and uses its new value for "%count%".
QString outputFileName(const QString &directory, const QString &nameTemplate,
                       const QString &sourceFileName, int width, int height, const QString &hash);

// The same with the date and time given, read once by the caller.
QString outputFileName(const QString &directory, const QString &nameTemplate,
                       const QString &sourceFileName, int width, int height, const QString &hash,
                       const QDateTime &now);

// MD5 of the file's content as 32 upper-case hex digits; empty when the file
// cannot be read or is empty.
QString fileHash(const QString &path);

} // namespace engine
