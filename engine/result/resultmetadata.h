#pragma once

#include <QByteArray>

namespace engine {

// A photo's metadata as the formats without exiv2's writer take it, adjusted for
// its result like carryMetadata() does: the EXIF as a TIFF structure (little-endian,
// without JPEG's "Exif" header), the XMP packet and an RGB colour profile. Each empty
// when the photo has none (or when it is not to be carried).
struct ResultMetadata {
    QByteArray exif;
    QByteArray xmp;
    QByteArray icc;

    bool isEmpty() const { return exif.isEmpty() && xmp.isEmpty() && icc.isEmpty(); }
};

} // namespace engine
