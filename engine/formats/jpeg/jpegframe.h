#pragma once

#include <QIODevice>

namespace engine {

// The bytes libjpeg holds beside its output while decoding a JPEG stream: a
// progressive or multi-scan stream keeps the coefficients of the whole image
// (two bytes each, 64 per block, every component's blocks padded to its
// sampling), whatever scale it is decoded at; a single-scan stream keeps a
// few rows. Read from the markers up to the first scan, seeking past the
// rest; 0 when the stream has no frame header there.
qint64 jpegDecoderBytes(QIODevice *device);

} // namespace engine
