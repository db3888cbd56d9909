#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace engine {

// The smallest thumbnail of a HEIF file's primary image that covers need on
// both sides, decoded upright (libheif applies its own irot and imir); null
// when there is none that large, or the build reads no HEIF. Phones store one
// of a few hundred pixels: a row of the source list, or a small result, is
// made from it without decoding the whole photo.
QImage decodeHeifThumbnail(const QByteArray &bytes, const QSize &need);

} // namespace engine
