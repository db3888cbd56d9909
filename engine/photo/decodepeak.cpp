#include "decodepeak.h"

#include "readformats.h"
#include "scaledsource.h"

namespace engine {

namespace {

qint64 pixelBytes(const QSize &size, int depth = 4) {
    return size.isValid() ? qint64(depth) * size.width() * size.height() : 0;
}

// libjpeg rounds the scaled sides up.
QSize atEighths(const QSize &stored, int eighths) {
    return QSize(int((qint64(stored.width()) * eighths + 7) / 8),
                 int((qint64(stored.height()) * eighths + 7) / 8));
}

// A whole decode by libheif or Qt's reader, with the copies its pixels go
// through before they are scaled: flattened onto white, or converted to RGB32.
qint64 wholeDecoded(const SourceHeader &header) {
    const qint64 pixels = pixelBytes(header.storedSize, header.pixelBytes);
    const bool copied = header.alpha || header.pixelBytes != 4;
    return pixels + (copied ? pixelBytes(header.storedSize) : 0);
}

qint64 decoded(const SourceHeader &header, int eighths) {
    if (header.format == jpegReadFormat())
        return pixelBytes(atEighths(header.storedSize, eighths));
    return wholeDecoded(header);
}

qint64 reading(const SourceHeader &header) {
    return header.problem.isEmpty() ? header.fileBytes + header.decoderBytes : 0;
}

} // namespace

qint64 scaledDecodePeak(const SourceHeader &header, const QSize &scaled, ResizeFilter filter) {
    if (!header.problem.isEmpty())
        return 0;
    const int eighths = decodeEighths(header, scaled, filter);
    return reading(header) + decoded(header, eighths) + 2 * pixelBytes(scaled);
}

qint64 reducedDecodePeak(const SourceHeader &header, const QSize &decoded, const QSize &scaled) {
    if (!header.problem.isEmpty())
        return 0;
    const int copies = header.alpha ? 2 : 1;
    return reading(header) + copies * pixelBytes(decoded) + 2 * pixelBytes(scaled);
}

qint64 wholeDecodePeak(const SourceHeader &header) {
    if (!header.problem.isEmpty())
        return 0;
    return reading(header) + 2 * decoded(header, 8);
}

qint64 rowDecodePeak(const SourceHeader &header) {
    if (!header.problem.isEmpty())
        return 0;
    // A row is made from the whole file read once into memory, whatever its
    // format. Qt's reader may scale what libjpeg gave a JPEG to the eighth exactly.
    if (header.format == jpegReadFormat()) {
        const QSize eighth = rowEighth(header);
        const QSize row = eighth.isValid() ? eighth : header.storedSize;
        return header.fileBytes + header.decoderBytes + 2 * pixelBytes(row);
    }
    return header.fileBytes + header.decoderBytes + wholeDecoded(header);
}

} // namespace engine
