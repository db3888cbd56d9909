#include "heifthumbnail.h"

// Built instead of heifthumbnail.cpp when libheif is not there.

namespace engine {

QImage decodeHeifThumbnail(const QByteArray &, const QSize &) {
    return QImage();
}

} // namespace engine
