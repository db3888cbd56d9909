#pragma once

#include "jpegencoder.h"
#include "resultwriter.h"

#include <QByteArray>
#include <QImage>

namespace engine {

// The outcome of searching the highest JPEG quality whose file fits a limit.
struct QualitySearch {
    QByteArray bytes;    // the encode at `quality`; empty when even quality 1 is too large
    int quality = 0;     // 0 when nothing fits
    qint64 smallest = 0; // when nothing fits: the size at quality 1, overhead included
};

// Encodes the image at the highest quality from 1 to maxQuality whose bytes plus
// overhead (the metadata added later, the same at every quality) take at most
// maxBytes. A bisection on in-memory encodes: the answer fits and the quality one
// above it was tried and does not, so it holds even where the size is not
// strictly monotonic in the quality. All empty when the image cannot be encoded.
// encode makes the bytes, as the result is written.
QualitySearch encodeWithin(const QImage &image, int maxQuality, qint64 maxBytes,
                           qint64 overhead = 0, ImageEncoder encode = encodeJpeg);

} // namespace engine
