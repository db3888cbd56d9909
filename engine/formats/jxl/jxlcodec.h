#pragma once

#include "resultmetadata.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSize>

namespace engine {

// What a JPEG XL codestream's header tells: the size as stored, the EXIF-style
// orientation (1 to 8) the codestream itself carries, and whether it has alpha.
// An invalid size when the header cannot be read.
struct JxlHeader {
    QSize stored;
    int orientation = 1;
    bool alpha = false;
};

// The header, read from device's current position, a block at a time until
// libjxl has it.
JxlHeader readJxlHeader(QIODevice *device);

// The first frame whole, as stored (not turned), in 8 bits a channel whatever
// the source's depth: RGBA8888 with alpha, else RGBX8888; XYB-coded photos in
// sRGB. A file that ends early gives what libjxl could decode of it, the rest
// white, with endsEarly set; null when nothing could be, or the file is damaged
// or not JPEG XL.
QImage decodeJxl(const QByteArray &bytes, bool *endsEarly = nullptr);

// A container's Brotli-compressed box of one kind, unpacked: empty when there is
// none, lost when there is one that could not be unpacked (libjxl without Brotli,
// damaged, or too large).
struct JxlPackedBox {
    QByteArray bytes;
    bool lost = false;
};

// The compressed EXIF and XMP boxes of a container, the first of each kind; the
// EXIF as the box holds it, after the offset of its TIFF header. None for a
// bare codestream.
struct JxlBoxes {
    JxlPackedBox exif;
    JxlPackedBox xmp;
};
JxlBoxes readJxlBoxes(const QByteArray &bytes);

// libjxl's default effort, as cjxl's -e: 1 (fastest) to 9.
constexpr int jxlEffort = 7;

// libjxl's distance for a quality of 1 to 100, as cjxl maps its --quality; 0
// (lossless) for 100.
float jxlDistance(int quality);

// The image as JPEG XL at quality and effort, with the EXIF and XMP of blocks as
// boxes and its profile as the colour encoding (sRGB without one). Alpha only
// from an RGBA8888 image. Empty when it cannot be encoded.
QByteArray encodeJxl(const QImage &image, int quality, int effort,
                     const ResultMetadata &blocks = ResultMetadata());

// True when this build has libjxl.
bool jxlSupported();

} // namespace engine
