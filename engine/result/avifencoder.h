#pragma once

#include "resultmetadata.h"

#include <QByteArray>
#include <QImage>

namespace engine {

// AVIF through libheif's AV1 encoder. The quality (1 to 100) is libheif's lossy
// quality, the same number; chroma is 4:2:0 below fullChromaQuality and 4:4:4 from
// it, as in the JPEG results. Alpha is ignored. Empty when it cannot be encoded or
// there is no AV1 encoder.
QByteArray encodeAvif(const QImage &image, int quality);

// The same with the metadata inside: the container takes it as the image is written.
// The IPTC, which AVIF has no place for, a grey profile and a block libheif refuses
// are left out and named.
CarriedResult encodeAvifWith(const QImage &image, int quality, const ResultMetadata &metadata);

// True when libheif has an AV1 encoder here (a build without libheif has none).
bool avifSupported();

} // namespace engine
