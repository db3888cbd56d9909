#ifndef METADATA_H
#define METADATA_H

#include "resultmetadata.h"

#include <QByteArray>
#include <QSize>
#include <QString>

namespace engine {

// Gives the encoded result the EXIF, IPTC, XMP and colour profile of the photo at
// sourcePath: orientation 1 (the pixels are already upright), pixel dimensions of
// resultSize, no embedded thumbnail. Works in memory, so the caller writes the
// finished bytes in one go. An empty sourcePath, a source without metadata or any
// failure gives resultJpeg back unchanged: the result itself is never lost.
// Location::Strip leaves out where the photo was taken: every GPS tag of EXIF and
// XMP, and the place names of XMP and IPTC.
enum class Location { Keep, Strip };
QByteArray carryMetadata(const QString &sourcePath, const QByteArray &resultJpeg,
                         const QSize &resultSize, Location location = Location::Keep);

// The same metadata, adjusted the same way, as blocks for the formats whose files
// exiv2 cannot write (WebP through libwebpmux, AVIF through libheif). Their results
// are RGB: a profile of another colour space is left out; so is IPTC, which neither
// format has a place for. Empty for an empty sourcePath, a source without metadata
// or any failure.
ResultMetadata adjustedMetadata(const QString &sourcePath, const QSize &resultSize,
                                Location location = Location::Keep);

} // namespace engine

#endif // METADATA_H
