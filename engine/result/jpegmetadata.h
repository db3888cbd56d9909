#pragma once

#include "resultmetadata.h"

namespace engine {

// The JPEG result with the metadata as its own segments, right after the JFIF
// header: APP1 EXIF, APP1 XMP, APP2 ICC_PROFILE in chunks, APP13 Photoshop IPTC,
// in the order and with the chunk sizes exiv2 wrote them, so results are the same
// bytes as ever. A block a JPEG cannot hold (EXIF over one segment, XMP over what
// an extended XMP can carry, a profile of the other colour kind) is left out alone
// and named; a result that is no JPEG comes back as it was, everything named.
CarriedResult withJpegMetadata(const QByteArray &jpeg, const ResultMetadata &metadata);

} // namespace engine
