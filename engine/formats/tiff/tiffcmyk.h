#pragma once

#include <QByteArray>
#include <QImage>

namespace engine {

// A TIFF's first page when it stores 8-bit CMYK ink, which Qt's reader (through
// libtiff's RGBA interface) turns into RGB by the plain formula, its profile
// unused.
struct TiffCmyk {
    bool cmyk = false;  // false: any other TIFF, for Qt's reader
    QImage ink;         // 4-byte pixels C, M, Y, K, as stored; null when it could not be read
    QByteArray profile; // its ICC profile, if it has one
};

// Without libtiff (the Windows build, which reads no TIFF), never CMYK.
TiffCmyk readTiffCmyk(const QByteArray &bytes);

} // namespace engine
