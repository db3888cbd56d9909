#include "readformat.h"

#include "decodepeak.h"
#include "translation.h"

namespace engine {

QString ReadFormat::unreadable() const {
    return engine::tr("not a readable %1").arg(name());
}

SourceHeader ReadFormat::sized(const QSize &stored, QImageIOHandler::Transformations turn) const {
    SourceHeader header;
    header.format = this;
    header.storedSize = stored;
    header.turn = turn;
    header.transposed = turn & QImageIOHandler::TransformationRotate90;
    header.fullSize = header.transposed ? stored.transposed() : stored;
    if (!stored.isValid() || stored.isEmpty())
        header.problem = unreadable();
    else if (qint64(stored.width()) * stored.height() > maxSourcePixels)
        header.problem = engine::tr("the image is too large (%1 x %2 pixels)")
                             .arg(stored.width())
                             .arg(stored.height());
    return header;
}

qint64 ReadFormat::decodePeakBytes(const SourceHeader &header, const QSize &scaled,
                                   ResizeFilter filter, bool fullDecode) {
    return fullDecode ? wholeDecodePeak(header) : scaledDecodePeak(header, scaled, filter);
}

} // namespace engine
