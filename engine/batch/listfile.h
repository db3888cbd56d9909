#pragma once

#include <QStringList>

class QIODevice;

namespace engine {

// The paths of a list file, one a line in the local 8-bit code page (UTF-8
// behind a byte-order mark), blanks around them removed, read to the end of
// the device (a pipe has no size to go by). A blank line gives an empty path,
// which is skipped when added.
QStringList readPathList(QIODevice *device);

} // namespace engine
