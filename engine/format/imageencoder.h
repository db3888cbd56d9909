#pragma once

#include <QByteArray>
#include <QImage>

#include <functional>

namespace engine {

// An encoder of any result format, like encodeJpeg, which its callers may be given instead.
using ImageEncoder = std::function<QByteArray(const QImage &image, int quality)>;

// From this quality up, chroma is kept at full resolution (JPEG's and AVIF's alike).
constexpr int fullChromaQuality = 90;

} // namespace engine
