#pragma once

#include "imagesource.h"
#include "resize.h"

#include <QSize>
#include <QString>

namespace engine {

// Loads a source upright at exactly scaled (an upright size). A JPEG is decoded
// by libjpeg at the cheapest n/8 that still covers two or three times scaled
// (DCT scaling: less work than a whole decode, and far less memory), then
// scaled the rest of the way by filter. Smooth leaves at least half of the
// reduction to Qt's area-averaging, which keeps fine texture as a whole decode
// renders it; DCT scaling alone renders it differently (measured: under 40 dB
// PSNR for a canvas texture at exactly the covering scale, over 40 dB with this
// margin). Lanczos gets at least two and a half times the size, so its wide
// kernel has the detail that the DCT scaling would cut off or render otherwise. Other formats
// decode as their format can: WebP reduced by libwebp to the same cover, HEIF from a thumbnail
// that covers it, the rest whole by Qt's reader. header is readSourceHeader(path); a header with a
// problem loads nothing. withMetadata parses the metadata from the same read
// (SourceImage::metadata); alpha keeps the transparency, premultiplied. Bytes its
// probe kept (photo.h) are decoded instead of a read.
SourceImage loadScaledSource(const QString &path, const SourceHeader &header, const QSize &scaled,
                             ResizeFilter filter = ResizeFilter::Smooth, bool withMetadata = false,
                             bool alpha = false, std::shared_ptr<const FileBytes> kept = {});

// The stored size that loadScaledSource's decode must cover for a result at scaled.
QSize decodeCover(const SourceHeader &header, const QSize &scaled, ResizeFilter filter);

// The n/8 (1 to 8) that loadScaledSource decodes a JPEG at: of those that cover
// decodeCover, the one that costs least (a whole decode rather than 7/8, whose
// inverse DCT is not vectorised).
int decodeEighths(const SourceHeader &header, const QSize &scaled, ResizeFilter filter);

} // namespace engine
