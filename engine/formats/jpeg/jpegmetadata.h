#pragma once

#include "resultmetadata.h"

namespace engine {

// The JPEG result with the metadata as its own segments, right after the JFIF
// header: APP1 EXIF, APP1 XMP, APP2 ICC_PROFILE in chunks, APP13 Photoshop IPTC,
// laid out as exiv2 laid them (the encoder's own profile kept when the photo has
// none, its first comment moved before the frame), so results are the same bytes
// as ever. A block a JPEG cannot hold (EXIF or XMP over one segment, a profile for
// the other kind of pixels) is left out alone and named; a result that is no JPEG
// comes back as it was, everything named.
CarriedResult withJpegMetadata(const QByteArray &jpeg, const ResultMetadata &metadata);

} // namespace engine
