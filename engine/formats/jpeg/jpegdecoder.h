#pragma once

#include "resize.h"
#include "sourceheader.h"

#include <QImage>
#include <QImageIOHandler>
#include <QSize>

namespace engine {

// A JPEG stream decoded by libjpeg itself at scale eighths/8 (1 to 8), with the
// DCT scaling inside the decoder, straight into the image's memory: RGB32 for
// colour, Grayscale8 for grey. CMYK and YCCK come out as sRGB, through their
// embedded profile when they have one, else a generic one, which warning (when
// given) then tells. Null for broken headers, images larger
// than maxSourcePixels, or when the image cannot be allocated. Damaged image data is
// decoded as far as it goes, and corrupt (when given) tells whether there was any.
QImage decodeJpegScaled(const uchar *data, qint64 size, int eighths, bool *corrupt = nullptr,
                        QString *warning = nullptr);

// The smallest eighths (1 to 8) whose decode of stored still covers need on
// both sides; 8 when none does.
int coveringEighths(const QSize &stored, const QSize &need);

// The n/8 (1 to 8) libjpeg decodes stored at to cover cover: of those that cover
// it, the one that costs least (a whole decode rather than 7/8, whose inverse DCT
// is not vectorised); 8 for an invalid cover.
int jpegDecodeEighths(const QSize &stored, const QSize &cover);

// The same for a result at scaled (upright) by filter (decodeCover).
int decodeEighths(const SourceHeader &header, const QSize &scaled, ResizeFilter filter);

// The size libjpeg decodes stored to at eighths/8: it rounds the sides up.
QSize atEighths(const QSize &stored, int eighths);

} // namespace engine
