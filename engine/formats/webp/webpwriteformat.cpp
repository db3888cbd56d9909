/*
 * Connects the WebP write format to the functions of webpencoder.h, which do the encoding and add
 * the metadata.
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

ImageEncoder WebpWriteFormat::encoder(ResizeFilter, int effort) const {
    const EffortScale scale = effortScale();
    // An effort off the scale gets the standard method, not the nearest end: 9 gives 4, not 6. The
    // lambda keeps the method by value.
    const int method = effort >= scale.lowest && effort <= scale.highest ? effort : scale.standard;
    return
        [method](const QImage &image, int quality) { return encodeWebp(image, quality, method); };
}

CarriedResult WebpWriteFormat::withMetadata(const QByteArray &plain,
                                            const ResultMetadata &metadata) const {
    return withWebpMetadata(plain, metadata);
}

} // namespace engine
