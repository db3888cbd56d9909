#pragma once

#include <QByteArray>
#include <QStringList>

namespace engine {

// A photo's metadata read once and adjusted for its result (see adjustedMetadata()),
// as blocks each result format writes in its own way: the EXIF as a TIFF structure
// (little-endian, without JPEG's "Exif" header), the IPTC datasets, the XMP packet
// and the colour profile. Each empty when the photo has none or it is not carried.
// leftOut names, in plain words, what the photo had that could not be read.
struct ResultMetadata {
    QByteArray exif;
    QByteArray iptc;
    QByteArray xmp;
    QByteArray icc;
    QStringList leftOut;

    bool isEmpty() const {
        return exif.isEmpty() && iptc.isEmpty() && xmp.isEmpty() && icc.isEmpty();
    }
};

// An encoded result with its metadata inside, and what of the metadata it could not
// take, in plain words. The bytes are empty only when the pixels were not encoded.
struct CarriedResult {
    QByteArray bytes;
    QStringList leftOut;
};

} // namespace engine
