#include "webpencoder.h"

// Built instead of webpencoder.cpp when libwebp is not there: no WebP is written.

namespace engine {

QByteArray encodeWebp(const QImage &, int) {
    return QByteArray();
}

QByteArray withWebpMetadata(const QByteArray &webp, const ResultMetadata &) {
    return webp;
}

bool webpSupported() {
    return false;
}

} // namespace engine
