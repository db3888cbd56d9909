#ifndef METADATA_H
#define METADATA_H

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

} // namespace engine

#endif // METADATA_H
