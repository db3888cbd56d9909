#pragma once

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

// The image turned as QImageReader's automatic transformation turns it.
QImage applyTransformation(const QImage &image, QImageIOHandler::Transformations transformation);

} // namespace engine
