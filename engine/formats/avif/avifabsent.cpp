#include "avifencoder.h"

// Built instead of avifencoder.cpp when libheif is not there: no AVIF is written.

namespace engine {

QByteArray encodeAvif(const QImage &, int, int) {
    return QByteArray();
}

CarriedResult encodeAvifWith(const QImage &, int, const ResultMetadata &, int) {
    return CarriedResult();
}

bool avifSupported() {
    return false;
}

} // namespace engine
