#ifndef METADATA_H
#define METADATA_H

#include "location.h"
#include "resultmetadata.h"

#include <QByteArray>
#include <QSize>
#include <QString>

namespace engine {

// The EXIF, IPTC, XMP and colour profile of the photo at sourcePath, read once and
// adjusted for its result: orientation 1 (the pixels are already upright), pixel
// dimensions of resultSize, no embedded thumbnail, a TIFF's own layout tags left
// out. A profile of neither RGB nor grey is left out too: such photos are decoded
// to sRGB. A damaged block is left out alone and named in leftOut. Empty for an
// empty sourcePath or a file without metadata.
ResultMetadata adjustedMetadata(const QString &sourcePath, const QSize &resultSize,
                                Location location = Location::Keep);

// resultJpeg with that metadata inside, as withJpegMetadata() puts it; unchanged
// when there is none.
QByteArray carryMetadata(const QString &sourcePath, const QByteArray &resultJpeg,
                         const QSize &resultSize, Location location = Location::Keep);

} // namespace engine

#endif // METADATA_H
