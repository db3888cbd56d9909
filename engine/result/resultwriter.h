#pragma once

#include "writeresult.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>

namespace engine {

// Writes bytes beside path and renames them over it only when complete, so a
// failed write never leaves a truncated result or harms a file already there.
// A valid modified becomes the file's modification time.
WriteResult writeResultFile(const QString &path, const QByteArray &bytes,
                            const QDateTime &modified = QDateTime());

} // namespace engine
