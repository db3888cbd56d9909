/*
 * Encodes images to JPEG XL through encodeJxl, with the requested effort first brought into the
 * format's own scale. When metadata blocks remain after rgbMetadata has sorted them, encodeWhole
 * gives them to the encoder along with the pixels; withMetadata passes plain bytes through
 * unchanged and reports only what was left out.
 */
#include "jxlwriteformat.h"

#include "rgbmetadata.h"
#include "translation.h"

namespace engine {

QString JxlWriteFormat::unavailable() const {
    if (jxlSupported())
        return QString();
    return engine::tr("this build writes no JPEG XL (it was built without libjxl)");
}

int JxlWriteFormat::effortFor(int effort) const {
    const EffortScale scale = effortScale();
    // An effort off the scale becomes the standard one, not the nearest end: 12 gives jxlEffort,
    // not 9.
    return effort >= scale.lowest && effort <= scale.highest ? effort : scale.standard;
}

ImageEncoder JxlWriteFormat::encoder(ResizeFilter, int effort) const {
    const int chosen = effortFor(effort);
    // The effort is captured by value, so the returned function needs nothing of this object
    // later.
    return [chosen](const QImage &image, int quality) { return encodeJxl(image, quality, chosen); };
}

// A profile libjxl refuses is left out alone: the rest goes in without it.
CarriedResult JxlWriteFormat::encodeWhole(const QImage &image, int quality,
                                          const ResultMetadata &metadata, ResizeFilter filter,
                                          int effort, QByteArray *plain) const {
    ResultMetadata blocks = rgbMetadata(metadata, name());
    if (blocks.isEmpty())
        return WriteFormat::encodeWhole(image, quality, metadata, filter, effort, plain);
    CarriedResult carried{encodeJxl(image, quality, effortFor(effort), blocks), blocks.leftOut};
    // Empty bytes mean the encode failed. Without a profile there is nothing to drop, so the empty
    // result goes back as it is.
    if (carried.bytes.isEmpty() && !blocks.icc.isEmpty()) {
        blocks.icc.clear();
        carried.bytes = encodeJxl(image, quality, effortFor(effort), blocks);
        carried.leftOut << engine::tr("the colour profile (the JPEG XL encoder would not take it)");
    }
    return carried;
}

// Only what was left out of the photo's own: there is nothing to carry.
CarriedResult JxlWriteFormat::withMetadata(const QByteArray &plain,
                                           const ResultMetadata &metadata) const {
    return CarriedResult{plain, rgbMetadata(metadata, name()).leftOut};
}

} // namespace engine
