#include "heifdecoder.h"

// Built instead of heifdecoder.cpp when libheif is not there: no file is HEIF.

namespace engine {

bool heifSupported() {
    return false;
}

void initialiseHeif() {}

bool isHeif(const QByteArray &) {
    return false;
}

HeifFrame readHeifFrame(const QByteArray &) {
    return HeifFrame();
}

QImage decodeHeif(const QByteArray &) {
    return QImage();
}

} // namespace engine
