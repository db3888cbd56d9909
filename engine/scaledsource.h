#pragma once

#include "imagesource.h"

#include <QSize>
#include <QString>

namespace engine {

// Loads a source upright at exactly scaled (an upright size). A JPEG is decoded
// by libjpeg at the smallest n/8 that still covers twice scaled (DCT scaling:
// far less work than a whole decode), then smooth-scaled the rest of the way;
// the last halving by Qt's smooth scaling keeps the result within a whole
// decode's noise. Other formats go through Qt's reader. header is
// readSourceHeader(path); a header with a problem loads nothing.
SourceImage loadScaledSource(const QString &path, const SourceHeader &header, const QSize &scaled);

} // namespace engine
