/*
 * Bisects the quality range with real encodes and keeps the latest that fits, which is also the
 * highest tried, since each fit raises low.
 */
#include "qualitysearch.h"

#include "resultwriter.h"

namespace engine {

QualitySearch encodeWithin(const QImage &image, int maxQuality, qint64 maxBytes, qint64 overhead,
                           ImageEncoder encode) {
    QualitySearch found;
    // Invariant: every quality below low fits or is 1, every one above high does not.
    int low = 1, high = maxQuality;
    while (low <= high) {
        const int quality = low + (high - low) / 2;
        QByteArray bytes = encode(image, quality);
        // A failed encode ends the search and drops even a fit found earlier.
        if (bytes.isEmpty())
            return QualitySearch();
        if (bytes.size() + overhead <= maxBytes) {
            found.bytes = bytes;
            found.quality = quality;
            low = quality + 1;
        } else {
            // Quality 1 is reached only while low is still 1, so nothing has fitted before.
            if (quality == 1)
                found.smallest = bytes.size() + overhead;
            high = quality - 1;
        }
    }
    return found;
}

} // namespace engine
