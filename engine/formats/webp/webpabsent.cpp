#include "webpencoder.h"

// Built instead of webpencoder.cpp when libwebp is not there: no WebP is written.

namespace engine {

QByteArray encodeWebp(const QImage &, int, int) {
    return QByteArray();
}

CarriedResult withWebpMetadata(const QByteArray &webp, const ResultMetadata &metadata) {
    return CarriedResult{webp, metadata.leftOut};
}

bool webpSupported() {
    return false;
}

} // namespace engine
