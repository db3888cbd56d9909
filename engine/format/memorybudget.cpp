/*
 * Estimates the bytes that reading, decoding and scaling a photo hold at once, and splits a memory
 * budget between decodes and results. The peaks build on the smaller sums, and are 0 for a header
 * with a problem.
 */
#include "memorybudget.h"

#include <algorithm>
#include <numeric>

namespace engine {

qint64 photosBudget(qint64 budget, const KeptShare &kept) {
    return budget - kept.limit();
}

qint64 totalBytes(const QList<qint64> &costs) {
    return std::accumulate(costs.begin(), costs.end(), qint64(0));
}

// Results get their full sum if it fits beside the decode, else what the decode leaves, but no
// less than the largest one. With costs 30 and 50 and a budget of 100, a decode of 40 leaves 60;
// one of 70 gives 50, over the budget.
qint64 resultsShare(const QList<qint64> &costs, qint64 decode, qint64 budget) {
    if (decode + totalBytes(costs) <= budget)
        return totalBytes(costs);
    return std::max(budget - decode,
                    costs.isEmpty() ? 0 : *std::max_element(costs.begin(), costs.end()));
}

qint64 pixelBytes(const QSize &size, int depth) {
    // depth is widened first, so the whole product is computed in 64 bits.
    return size.isValid() ? qint64(depth) * size.width() * size.height() : 0;
}

qint64 readingBytes(const SourceHeader &header) {
    return header.problem.isEmpty() ? header.fileBytes + header.decoderBytes : 0;
}

qint64 wholeDecodedBytes(const SourceHeader &header) {
    const qint64 pixels = pixelBytes(header.storedSize, header.pixelBytes);
    const bool copied = header.alpha || header.pixelBytes != 4;
    return pixels + (copied ? pixelBytes(header.storedSize) : 0);
}

qint64 scaledPeak(const SourceHeader &header, qint64 decoded, const QSize &scaled) {
    if (!header.problem.isEmpty())
        return 0;
    return readingBytes(header) + decoded + 2 * pixelBytes(scaled);
}

qint64 wholeDecodePeak(const SourceHeader &header) {
    if (!header.problem.isEmpty())
        return 0;
    return readingBytes(header) + 2 * wholeDecodedBytes(header);
}

qint64 reducedDecodePeak(const SourceHeader &header, const QSize &decoded, const QSize &scaled) {
    const int copies = header.alpha ? 2 : 1;
    return scaledPeak(header, copies * pixelBytes(decoded), scaled);
}

} // namespace engine
