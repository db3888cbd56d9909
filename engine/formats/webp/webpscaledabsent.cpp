#include "webpscaled.h"

namespace engine {

// Without libwebp nothing decodes a WebP reduced.
QSize webpDecodeSize(const QSize &stored, const QSize &) {
    return stored;
}

QImage decodeWebpScaled(const QByteArray &, const QSize &) {
    return QImage();
}

} // namespace engine
