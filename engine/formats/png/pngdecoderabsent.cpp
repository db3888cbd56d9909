/*
 * Stands in for the libpng decoder: says it is absent and returns empty results.
 */
#include "pngdecoder.h"

namespace engine {

bool pngDecoderBuilt() {
    return false;
}

PngInfo readPngInfo(QIODevice *) {
    return PngInfo();
}

QImage decodePng(const QByteArray &) {
    return QImage();
}

} // namespace engine
