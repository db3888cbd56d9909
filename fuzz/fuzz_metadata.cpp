// A photo's metadata blocks as a result carries them: parsed from its bytes,
// adjusted for a result (kept and with the location stripped), and written again
// as the segments of a JPEG result and the chunks of a WebP one.
#include "fuzzsetup.h"

#include "jpegmetadata.h"
#include "photometadata.h"
#include "rgbmetadata.h"
#include "webpencoder.h"

#include <QBuffer>
#include <QImage>

namespace {

QImage resultImage() {
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

// Small results, encoded once, for the blocks to be written into.
const QByteArray &resultJpeg() {
    static const QByteArray jpeg = [] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        resultImage().save(&buffer, "JPEG", 75);
        return bytes;
    }();
    return jpeg;
}

const QByteArray &resultWebp() {
    static const QByteArray webp = engine::encodeWebp(resultImage(), 75);
    return webp;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzInitialise();
    resultJpeg();
    resultWebp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const auto metadata = engine::PhotoMetadata::read(fuzzBytes(data, size));
    for (const engine::Location location : {engine::Location::Keep, engine::Location::Strip}) {
        const engine::ResultMetadata blocks = metadata->adjusted(QSize(16, 12), location);
        engine::withJpegMetadata(resultJpeg(), blocks);
        if (!resultWebp().isEmpty())
            engine::withWebpMetadata(resultWebp(),
                                     engine::rgbMetadata(blocks, QStringLiteral("WebP")));
    }
    return 0;
}
