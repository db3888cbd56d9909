#include "jxlcodec.h"

// Built instead of jxldecoder.cpp and jxlencoder.cpp when libjxl is not there.

namespace engine {

JxlHeader readJxlHeader(QIODevice *) {
    return JxlHeader();
}

QImage decodeJxl(const QByteArray &, bool *) {
    return QImage();
}

JxlBoxes readJxlBoxes(const QByteArray &) {
    return JxlBoxes();
}

float jxlDistance(int) {
    return 0;
}

QByteArray encodeJxl(const QImage &, int, int, const ResultMetadata &) {
    return QByteArray();
}

bool jxlSupported() {
    return false;
}

} // namespace engine
