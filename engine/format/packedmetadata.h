#pragma once

#include <QByteArray>
#include <QString>

namespace engine {

// The EXIF and XMP a photo's container holds packed (compressed) where exiv2
// may not read them, as its format unpacked them: the EXIF as a TIFF structure,
// the XMP packet. Each lost names, in plain words, a block there that could not be.
struct PackedMetadata {
    QByteArray exif;
    QByteArray xmp;
    QString exifLost;
    QString xmpLost;
};

} // namespace engine
