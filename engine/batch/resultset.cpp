#include "resultset.h"

#include "batchplan.h"
#include "writeformats.h"

#include <algorithm>
#include <numeric>

namespace engine {

QList<BatchSettings> sizeSettings(const BatchSettings &settings) {
    if (settings.sizes.isEmpty())
        return {settings};
    QList<BatchSettings> sized;
    for (const ResultSize &size : settings.sizes) {
        BatchSettings one = settings;
        one.width = size.width;
        one.height = size.height;
        one.sizeValue = size.value;
        sized << one;
    }
    return sized;
}

QList<OutputFormat> resultFormats(const BatchSettings &settings) {
    return settings.formats.isEmpty() ? QList<OutputFormat>{settings.format} : settings.formats;
}

// A crop cut before its enlargement needs the photo as it is, no more.
QSize decodeSize(const QList<ResizePlan> &plans, const QSize &fullSize) {
    QSize largest(0, 0), cover(0, 0);
    for (const ResizePlan &plan : plans) {
        const QSize &scaled = cropsFirst(plan, fullSize) ? fullSize : plan.scaled;
        if (qint64(scaled.width()) * scaled.height() > qint64(largest.width()) * largest.height())
            largest = scaled;
        cover = cover.expandedTo(scaled);
    }
    if (largest.expandedTo(cover) == largest || fullSize.isEmpty())
        return largest;
    return scaledSize(fullSize, cover, Qt::KeepAspectRatioByExpanding);
}

namespace {

// The images one size's job makes before it encodes: the whole scaled from the
// decode unless it is the decode itself, its crop, or the crop alone when it is
// cut first (with the decode's copy in the filter's format); a copy that takes
// the density, and the padded canvas.
qint64 madeBytes(const ResizePlan &plan, const BatchSettings &size, const QSize &decoded) {
    const qint64 result = pixelBytes(resultSize(plan));
    qint64 bytes = cropsFirst(plan, decoded) ? 2 * result + pixelBytes(decoded)
                   : plan.crop.isNull()      ? 0
                                             : result;
    if (!cropsFirst(plan, decoded) && plan.scaled != decoded)
        bytes += pixelBytes(plan.scaled);
    if (size.density > 0)
        bytes += result;
    if (size.pad.isValid() && size.sizeRule == SizeRule::Box)
        bytes += pixelBytes(QSize(size.width, size.height));
    return bytes;
}

// A gain map is at most its photo's size and decoded at the least eighths that
// cover its share of the scaled whole, as the photo is: no more than the
// photo's decode, with its upright copy; then scaled, cut and encoded as the
// result is.
qint64 gainMapBytes(const ResizePlan &plan, const BatchSettings &size,
                    const QList<OutputFormat> &formats, const QSize &decoded) {
    if (!anyHoldsGainMap(formats) || !size.keepMetadata)
        return 0;
    return 2 * pixelBytes(decoded) + madeBytes(plan, size, decoded) +
           writeFormat(OutputFormat::Jpeg).encoderBytes(pixelBytes(resultSize(plan)));
}

} // namespace

// Beside a format that keeps transparency, one without it encodes a copy on white.
qint64 sizeBytes(const ResizePlan &plan, const BatchSettings &size,
                 const QList<OutputFormat> &formats, const QSize &decoded, bool gainMap) {
    const bool padded = size.pad.isValid() && size.sizeRule == SizeRule::Box;
    const qint64 result = pixelBytes(padded ? QSize(size.width, size.height) : resultSize(plan));
    const bool alpha = anyHoldsAlpha(formats);
    qint64 bytes = madeBytes(plan, size, decoded);
    for (OutputFormat format : formats)
        bytes += writeFormat(format).encoderBytes(result) +
                 (alpha && !writeFormat(format).holdsAlpha() ? result : 0);
    return bytes + (gainMap ? gainMapBytes(plan, size, formats, decoded) : 0);
}

QList<qint64> sizesBytes(const QList<ResizePlan> &plans, const QList<BatchSettings> &sized,
                         const QList<OutputFormat> &formats, const QSize &decoded, bool gainMap) {
    QList<qint64> costs;
    for (int size = 0; size < plans.size(); ++size)
        costs << sizeBytes(plans.at(size), sized.at(size), formats, decoded, gainMap);
    return costs;
}

} // namespace engine
