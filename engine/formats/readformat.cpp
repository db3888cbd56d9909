/*
 * Holds what the read formats share: the refusal text, the header built from a stored size and a
 * turn, and a peak memory estimate taken from BatchPipeline.
 */
#include "readformat.h"

#include "batchpipeline.h"
#include "translation.h"

namespace engine {

QString ReadFormat::unreadable() const {
    return tr("not a readable %1").arg(name());
}

SourceHeader ReadFormat::sized(const QSize &stored, QImageIOHandler::Transformations turn) const {
    SourceHeader header;
    header.format = this;
    header.storedSize = stored;
    header.turn = turn;
    // The Rotate90 bit is also set in a 270 degree turn, so both swap the sides: 4000 x 3000
    // stored gives a full size of 3000 x 4000.
    header.transposed = turn & QImageIOHandler::TransformationRotate90;
    header.fullSize = header.transposed ? stored.transposed() : stored;
    // A failed header read arrives here as an invalid size. The pixel count below is taken in 64
    // bits, since 65536 x 65536 would overflow an int.
    if (!stored.isValid() || stored.isEmpty())
        header.problem = unreadable();
    else if (qint64(stored.width()) * stored.height() > maxSourcePixels)
        header.problem =
            tr("the image is too large (%1 x %2 pixels)").arg(stored.width()).arg(stored.height());
    return header;
}

qint64 ReadFormat::estimatedPeakBytes(const SourceHeader &header, const QSize &scaled,
                                      bool fullDecode) {
    return BatchPipeline::entryBytes(header, scaled, fullDecode);
}

} // namespace engine
