#pragma once

#include "location.h"
#include "packedmetadata.h"
#include "resultmetadata.h"

#include <QByteArray>
#include <QSize>
#include <QStringList>

#include "exiv2compat.h"

namespace engine {

// A photo's metadata as exiv2 parsed it, kept apart from the file: what each
// result adjusts a copy of.
struct ParsedMetadata {
    Exiv2::ExifData exif;
    Exiv2::IptcData iptc;
    Exiv2::XmpData xmp;
    bool xmpPacket = false;      // a packet was there, whether or not it parsed
    bool tiff = false;           // the EXIF is a TIFF's first directory
    bool gainMapClaimed = false; // the XMP tells of an HDR gain map
    bool iccDefined = false;
    QByteArray icc;
    QStringList leftOut; // what was damaged as it was read
};

// Parses the file's bytes in memory, once; empty for content exiv2 does not know.
ParsedMetadata parseMetadata(const QByteArray &bytes);

// The blocks exiv2 did not read taken from packed, or their loss named; exiv2's
// own are kept (exiv2 0.28 unpacks a JPEG XL's compressed boxes itself).
void addPacked(ParsedMetadata &parsed, const PackedMetadata &packed);

// The blocks of parsed adjusted for a result of size (see adjustedMetadata()).
// The XMP tells of a gain map of gainMapLength bytes after the primary, or of
// none for 0.
ResultMetadata blocksOf(const ParsedMetadata &parsed, const QSize &size, Location location,
                        qint64 gainMapLength = 0);

} // namespace engine
