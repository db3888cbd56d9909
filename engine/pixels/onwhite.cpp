/*
 * Composites over a canvas filled with white first, since a new QImage holds uninitialised pixels;
 * a failed allocation returns null.
 */
#include "onwhite.h"

#include <QPainter>

namespace engine {

QImage flattenOntoWhite(const QImage &image) {
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return flat;
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

} // namespace engine
