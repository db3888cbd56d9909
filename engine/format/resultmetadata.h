#pragma once

#include <QByteArray>
#include <QString>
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
    // More parts of the photo, made for this result: its gain map's file and the
    // segments of the result's own that go with it, for a format that holds one.
    QByteArray gainMap;
    QByteArray gainMapPrimary;
    QStringList leftOut;

    bool isEmpty() const {
        return exif.isEmpty() && iptc.isEmpty() && xmp.isEmpty() && icc.isEmpty();
    }
};

// A photo's gain map made for one result, or, in plain words, why the result
// goes without it.
struct ResultGainMap {
    QByteArray bytes;
    QByteArray primarySegments;
    QString lost;
};

// An encoded result with its metadata inside, and what of the metadata it could not
// take, in plain words. The bytes are empty only when the pixels were not encoded.
struct CarriedResult {
    QByteArray bytes;
    QStringList leftOut;
};

} // namespace engine
