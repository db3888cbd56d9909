/*
 * Connects WebP results to the libwebp encoder and to the step that adds metadata to its output,
 * and gives the reason when the build lacks libwebp.
 */
#include "webpwriteformat.h"

#include "translation.h"
#include "webpencoder.h"

namespace engine {

QString WebpWriteFormat::unavailable() const {
    if (webpSupported())
        return QString();
    return engine::tr("this build writes no WebP (it was built without libwebp)");
}

ImageEncoder WebpWriteFormat::encoder(ResizeFilter) const {
    return encodeWebp;
}

CarriedResult WebpWriteFormat::withMetadata(const QByteArray &plain,
                                            const ResultMetadata &metadata) const {
    return withWebpMetadata(plain, metadata);
}

} // namespace engine
