#pragma once

#include "byteshash.h"
#include "outputformat.h"

#include <QDateTime>
#include <QString>

namespace engine {

// The full output path for one result. A JPEG one ends in .jpg or .jpeg: the
// extension of a source in another format is replaced by .jpg. A WebP or AVIF
// one ends in .webp or .avif in place of the source's extension. Raises the process-wide output
// counter first (safe from any thread) and uses its new value for "%count%".
QString outputFileName(const QString &directory, const QString &nameTemplate,
                       const QString &sourceFileName, int width, int height, const QString &hash,
                       OutputFormat format = OutputFormat::Jpeg);

// The same with the date and time given, read once by the caller.
QString outputFileName(const QString &directory, const QString &nameTemplate,
                       const QString &sourceFileName, int width, int height, const QString &hash,
                       const QDateTime &now, OutputFormat format = OutputFormat::Jpeg);

// The same with the counter's value given: the output counter is left as it is.
QString formedFileName(const QString &directory, const QString &nameTemplate,
                       const QString &sourceFileName, int width, int height, const QString &hash,
                       const QDateTime &now, int count, OutputFormat format = OutputFormat::Jpeg);

// MD5 of the file's content as 32 upper-case hex digits; empty when the file
// cannot be read or is empty.
QString fileHash(const QString &path);

} // namespace engine
