#pragma once

#include <QStringList>

namespace engine {

// The file name extensions of every format read (readformats.h) in this build,
// lower case, without the dot.
QStringList sourceSuffixes();

} // namespace engine
