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

QSize decodeSize(const QList<ResizePlan> &plans, const QSize &fullSize) {
    QSize largest(0, 0), cover(0, 0);
    for (const ResizePlan &plan : plans) {
        const QSize &scaled = plan.scaled;
        if (qint64(scaled.width()) * scaled.height() >
            qint64(largest.width()) * largest.height())
            largest = scaled;
        cover = cover.expandedTo(scaled);
    }
    if (largest.expandedTo(cover) == largest || fullSize.isEmpty())
        return largest;
    return scaledSize(fullSize, cover, Qt::KeepAspectRatioByExpanding);
}

qint64 resultsBytes(const QList<ResizePlan> &plans, int formats) {
    if (plans.size() * formats <= 1)
        return 0;
    qint64 bytes = 0;
    for (const ResizePlan &plan : plans) {
        const QSize result = plan.crop.isNull() ? plan.scaled : plan.crop.size();
        const qint64 scaled = qint64(plan.scaled.width()) * plan.scaled.height() * 4;
        const qint64 cropped = qint64(result.width()) * result.height() * 4;
        // An encoded file is taken as large as its pixels: a bound, never reached.
        bytes += scaled + cropped + cropped * formats;
    }
    return bytes;
}

} // namespace engine
