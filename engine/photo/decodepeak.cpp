/*
 * Both estimates come from the header's format; a header with a problem or without a format has
 * nothing to decode and counts as 0.
 */
#include "decodepeak.h"

#include "readformat.h"

namespace engine {

qint64 scaledDecodePeak(const SourceHeader &header, const QSize &scaled, ResizeFilter filter) {
    if (!header.problem.isEmpty() || !header.format)
        return 0;
    return header.format->peakBytes(header, scaled, filter, false);
}

qint64 rowDecodePeak(const SourceHeader &header) {
    if (!header.problem.isEmpty() || !header.format)
        return 0;
    return header.format->rowPeakBytes(header);
}

} // namespace engine
