#pragma once

#include <QImage>
#include <QImageIOHandler>

namespace engine {

// The image turned as QImageReader's automatic transformation turns it.
QImage applyTransformation(const QImage &image, QImageIOHandler::Transformations transformation);

} // namespace engine
