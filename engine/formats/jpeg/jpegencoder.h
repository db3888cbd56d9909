#pragma once

#include "imageencoder.h"

#include <QByteArray>
#include <QImage>

namespace engine {

// The image as JPEG bytes by libjpeg itself, with the quality (1 to 100) on the
// same scale as Qt's writer and its plain Huffman tables and JFIF header, but
// with full-resolution chroma (4:4:4) from quality 90 up, as vips writes it:
// Qt's writer always halves the chroma both ways, which costs fine colour
// detail that no higher quality brings back. Below 90 it is 4:2:0 like Qt's.
// Grey images (Grayscale8/16, grey palettes) get one component; alpha is
// ignored as Qt's writer ignores it. Empty when it cannot be encoded.
QByteArray encodeJpegLibjpeg(const QImage &image, int quality);

// The image as JPEG bytes with the quality (1 to 100) by Qt's writer; empty when
// it cannot be encoded. Done in memory, so a result's metadata can be added to
// the bytes before they are written.
QByteArray encodeJpeg(const QImage &image, int quality);

} // namespace engine
