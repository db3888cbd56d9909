#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace engine {

// The size a WebP of stored size is decoded at so that it still covers cover
// on both sides, its aspect ratio kept; stored itself when no reduction helps.
QSize webpDecodeSize(const QSize &stored, const QSize &cover);

// A still WebP decoded by libwebp, scaled while it decodes to size (its own
// rescaler, never the whole image in memory); null when libwebp is not in this
// build or cannot decode it (an animation), so that Qt's reader takes over.
QImage decodeWebpScaled(const QByteArray &bytes, const QSize &size);

} // namespace engine
