/*
 * What read formats share unless they override it: sized() turns a probed size and turn into a
 * header, recording a refusal in its problem, and the memory estimates work from that header
 * without decoding.
 */
#include "readformat.h"

#include "memorybudget.h"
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
    // Rotate270 includes the Rotate90 bit, so both quarter turns swap the sides: 4000 x 3000
    // stored becomes 3000 x 4000 upright.
    header.transposed = turn & QImageIOHandler::TransformationRotate90;
    header.fullSize = header.transposed ? stored.transposed() : stored;
    // The area below is multiplied in 64 bits, since two int sides could overflow before the limit
    // is checked.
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
    Q_UNUSED(filter);
    // A full decode is charged for no scaled image, so scaled is ignored then.
    return fullDecode ? wholeDecodePeak(header)
                      : scaledPeak(header, wholeDecodedBytes(header), scaled);
}

// A row is made from the whole file read once into memory, and decoded whole.
qint64 ReadFormat::rowPeakBytes(const SourceHeader &header) const {
    if (!header.problem.isEmpty())
        return 0;
    return header.fileBytes + header.decoderBytes + wholeDecodedBytes(header);
}

QSize ReadFormat::decodedSize(const SourceHeader &header, const DecodeRequest &) const {
    return header.storedSize;
}

} // namespace engine
