/*
 * Turns an effort into libaom's speed and hands the pixels to the AVIF encoder. Without metadata
 * the base class's encodeWhole does the work; with it, the image and its metadata go to
 * encodeAvifWith in one encode.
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

namespace {

// An effort outside the scale is not clamped but replaced by the standard one: on the scale 0 to 9
// with standard 3, effort 9 gives speed 0, while 10 or -1 gives speed 6.
int speedFor(const EffortScale &scale, int effort) {
    return 9 - (effort >= scale.lowest && effort <= scale.highest ? effort : scale.standard);
}

} // namespace

ImageEncoder AvifWriteFormat::encoder(ResizeFilter, int effort) const {
    const int speed = speedFor(effortScale(), effort);
    return [speed](const QImage &image, int quality) { return encodeAvif(image, quality, speed); };
}

CarriedResult AvifWriteFormat::encodeWhole(const QImage &image, int quality,
                                           const ResultMetadata &metadata, ResizeFilter filter,
                                           int effort, QByteArray *plain) const {
    // This path leaves plain unwritten.
    if (!metadata.isEmpty())
        return encodeAvifWith(image, quality, metadata, speedFor(effortScale(), effort));
    return WriteFormat::encodeWhole(image, quality, metadata, filter, effort, plain);
}

// Only what was left out of the photo's own: there is nothing to carry.
CarriedResult AvifWriteFormat::withMetadata(const QByteArray &plain,
                                            const ResultMetadata &metadata) const {
    return CarriedResult{plain, metadata.leftOut};
}

} // namespace engine
