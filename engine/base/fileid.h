#pragma once

#include <QString>

namespace engine {

// The file's identity on its volume, the same for every hard link to it. Empty
// where the platform gives none or the file does not exist.
QString fileId(const QString &path);

// The identity as fileId gives it, from the volume's number and the file's.
inline QString fileIdOf(quint64 volume, quint64 index) {
    return QStringLiteral("%1:%2").arg(volume).arg(index);
}

} // namespace engine
