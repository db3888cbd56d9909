#include "avifencoder.h"

// Built instead of avifencoder.cpp when libheif is not there: no AVIF is written.

namespace engine {

QByteArray encodeAvif(const QImage &, int) {
    return QByteArray();
}

QByteArray encodeAvifWith(const QImage &, int, const ResultMetadata &) {
    return QByteArray();
}

bool avifSupported() {
    return false;
}

} // namespace engine
