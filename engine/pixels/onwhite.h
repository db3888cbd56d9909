#pragma once

#include <QImage>

namespace engine {

// The image drawn over white, without alpha; an image without alpha as it is.
// What a JPEG result, which has no transparency, shows of a transparent photo.
QImage flattenOntoWhite(const QImage &image);

} // namespace engine
