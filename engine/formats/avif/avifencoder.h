#pragma once

#include "resultmetadata.h"

#include <QByteArray>
#include <QImage>

namespace engine {

// libaom's speed, 0 (slowest) to 9, when none is asked for. vips writes at 5; 6
// (libheif's default) takes a quarter of its time for files 2 to 3 % larger at
// 0.2 dB less PSNR, where 7 loses 0.6 dB for little more speed.
constexpr int avifSpeed = 6;

// AVIF through libheif's AV1 encoder. The quality (1 to 100) is libheif's lossy
// quality, the same number; chroma is 4:2:0 below fullChromaQuality and 4:4:4 from
// it, as in the JPEG results. An image with alpha gets an alpha plane. Empty when it
// cannot be encoded or there is no AV1 encoder.
QByteArray encodeAvif(const QImage &image, int quality, int speed = avifSpeed);

// The same with the metadata inside: the container takes it as the image is written.
// The IPTC, which AVIF has no place for, a grey profile and a block libheif refuses
// are left out and named.
CarriedResult encodeAvifWith(const QImage &image, int quality, const ResultMetadata &metadata,
                             int speed = avifSpeed);

// True when libheif has an AV1 encoder here (a build without libheif has none).
bool avifSupported();

} // namespace engine
