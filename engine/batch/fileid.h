#pragma once

#include <QString>

namespace engine {

// The file's identity on its volume, the same for every hard link to it. Empty
// where the platform gives none or the file does not exist.
QString fileId(const QString &path);

} // namespace engine
