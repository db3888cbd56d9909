#pragma once

#include "resultmetadata.h"

#include <QByteArray>
#include <QImage>

namespace engine {

// libwebp's method when none is asked for: its default trade of speed for size.
// Method 2 halves the encode but loses 0.4 dB at the same quality, the higher
// ones cost much time for a percent or two.
constexpr int webpMethod = 4;

// Lossy WebP through libwebp, tuned for photos. The quality (1 to 100) is libwebp's
// own quality, the same number; method is libwebp's, 0 (fastest) to 6. An image
// with alpha keeps it. Empty when it cannot be encoded, or when this build has no
// libwebp.
QByteArray encodeWebp(const QImage &image, int quality, int method = webpMethod);

// The WebP file with the metadata's EXIF, XMP and ICCP chunks. The IPTC, which WebP
// has no place for, and a grey profile are left out and named; so is everything
// when libwebpmux cannot take the file apart, which then comes back unchanged.
CarriedResult withWebpMetadata(const QByteArray &webp, const ResultMetadata &metadata);

// True when this build writes WebP.
bool webpSupported();

} // namespace engine
