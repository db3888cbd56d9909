#pragma once

#include "exiv2compat.h"

#include <QtGlobal>

namespace engine {

// True when the XMP tells of an HDR gain map: hdrgm's namespace or Apple's,
// or a container directory that lists one.
bool xmpClaimsGainMap(const Exiv2::XmpData &xmp);

// The XMP of a result with a gain map of length bytes after its primary (the
// container's item for it says so), or, for 0, of one without: no hdrgm
// property (or Apple's) or container directory is left to claim one.
void adjustGainMapXmp(Exiv2::XmpData &xmp, qint64 length);

} // namespace engine
