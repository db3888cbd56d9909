/*
 * Works out what a photo's several results need together: settings per size, the formats, one
 * decode size for all plans, and the memory they hold. The lists run in parallel, so plan i
 * belongs to the settings at i.
 */
#include "resultset.h"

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

// Compares areas in 64 bits, as width times height may overflow an int; of equal areas the first
// stays.
QSize decodeSize(const QList<ResizePlan> &plans, const QSize &fullSize) {
    QSize largest(0, 0), cover(0, 0);
    for (const ResizePlan &plan : plans) {
        const QSize &scaled = plan.scaled;
        if (qint64(scaled.width()) * scaled.height() > qint64(largest.width()) * largest.height())
            largest = scaled;
        cover = cover.expandedTo(scaled);
    }
    // Sizes 300x100 and 100x200 give largest 300x100 but cover 300x200: neither is big enough for
    // both, so the photo's shape is expanded over the cover. With an empty fullSize there is no
    // shape to expand.
    if (largest.expandedTo(cover) == largest || fullSize.isEmpty())
        return largest;
    return scaledSize(fullSize, cover, Qt::KeepAspectRatioByExpanding);
}

namespace {

qint64 pixelBytes(const QSize &size) {
    return qint64(size.width()) * size.height() * 4;
}

} // namespace

qint64 resultsBytes(const QList<ResizePlan> &plans, const QList<BatchSettings> &sized,
                    int formats) {
    const bool several = plans.size() * formats > 1;
    qint64 bytes = 0;
    for (int i = 0; i < plans.size(); ++i) {
        const ResizePlan &plan = plans.at(i);
        const BatchSettings &size = sized.at(i);
        // One uncropped 1000x500 plan in two formats adds 2,000,000 bytes scaled, as much again
        // for the crop and 4,000,000 for the files.
        const qint64 cropped = pixelBytes(plan.crop.isNull() ? plan.scaled : plan.crop.size());
        // An encoded file is taken as large as its pixels: a bound, never reached.
        if (several)
            bytes += pixelBytes(plan.scaled) + cropped + cropped * formats;
        if (size.pad.isValid())
            bytes += pixelBytes(QSize(size.width, size.height));
    }
    return bytes;
}

} // namespace engine
