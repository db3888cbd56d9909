/*
 * Writes AVIF by one of two paths: a result without metadata goes through the base class, one with
 * metadata has both encoded together.
 */
#include "avifwriteformat.h"

#include "avifencoder.h"
#include "translation.h"

namespace engine {

QString AvifWriteFormat::unavailable() const {
    if (avifSupported())
        return QString();
    return engine::tr("no AV1 encoder is available to libheif here, so no AVIF can be written");
}

// The filter makes no difference here: Smooth and Lanczos results share one encoder.
ImageEncoder AvifWriteFormat::encoder(ResizeFilter) const {
    return encodeAvif;
}

CarriedResult AvifWriteFormat::encodeWhole(const QImage &image, int quality,
                                           const ResultMetadata &metadata, ResizeFilter filter,
                                           QByteArray *plain) const {
    // plain is not filled on this path, as the pixels are never encoded without the metadata.
    if (!metadata.isEmpty())
        return encodeAvifWith(image, quality, metadata);
    return WriteFormat::encodeWhole(image, quality, metadata, filter, plain);
}

// Only what was left out of the photo's own: there is nothing to carry.
CarriedResult AvifWriteFormat::withMetadata(const QByteArray &plain,
                                            const ResultMetadata &metadata) const {
    return CarriedResult{plain, metadata.leftOut};
}

} // namespace engine
