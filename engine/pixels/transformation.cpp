#include "transformation.h"

#include <QTransform>

namespace engine {

QImage applyTransformation(const QImage &image, QImageIOHandler::Transformations transformation) {
    // As Qt's reader does it: mirror and flip first, then a quarter turn clockwise.
    const bool mirror = transformation & QImageIOHandler::TransformationMirror;
    const bool flip = transformation & QImageIOHandler::TransformationFlip;
    QImage turned = mirror || flip ? image.mirrored(mirror, flip) : image;
    if (transformation & QImageIOHandler::TransformationRotate90)
        turned = turned.transformed(QTransform().rotate(90));
    return turned;
}

} // namespace engine
