#include "qtreadformat.h"

#include "exiforientation.h"
#include "librarymessages.h"
#include "transformation.h"

#include <QBuffer>
#include <QImageReader>

namespace engine {

bool QtReadFormat::available() const {
    // A build may lack a plug-in (the Windows one has no WebP and no TIFF).
    return QImageReader::supportedImageFormats().contains(qtFormat);
}

SourceHeader QtReadFormat::probe(QIODevice *device) const {
    const LibraryMessages messages; // the batch's decode tells of damage
    QImageReader reader(device, qtFormat);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return sized(QSize(), QImageIOHandler::TransformationNone);
    const QSize size = reader.size();
    SourceHeader header = sized(size, reader.transformation());
    // What a whole decode makes, as far as the header tells it. A damaged header
    // may name no format (or none Qt knows): counted as the 32 bits a decode gives.
    // Qt's JPEG plug-in leaves its format unset when it cannot read the header, so
    // only a header that gave a size is asked, and the answer is held as a number
    // until it is checked.
    const int format = size.isValid() ? int(reader.imageFormat()) : int(QImage::Format_Invalid);
    if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats) {
        header.pixelBytes = 4;
        return header;
    }
    const QPixelFormat pixels = QImage::toPixelFormat(QImage::Format(format));
    header.pixelBytes = qMax(4, int(pixels.bitsPerPixel()) / 8);
    header.alpha = pixels.alphaUsage() == QPixelFormat::UsesAlpha;
    return header;
}

// The turn is the probe's, which has the EXIF's where Qt's reader reads none.
DecodedSource QtReadFormat::decode(const QByteArray &bytes, const SourceHeader &header,
                                   const DecodeRequest &request) const {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, qtFormat);
    reader.setAutoTransform(false);
    DecodedSource decoded;
    decoded.turn = header.turn;
    if (readerScaled(request).isValid())
        reader.setScaledSize(readerScaled(request));
    const LibraryMessages messages;
    decoded.stored = reader.read();
    if (messages.corrupt())
        decoded.damage = SourceDamage::CorruptData;
    return decoded;
}

QImage QtReadFormat::decodeForRow(const QByteArray &bytes, const SourceHeader &header) const {
    const LibraryMessages messages; // the batch's decode tells of damage
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, qtFormat);
    reader.setAutoTransform(false);
    // The scaled size is given as stored: the orientation is applied after it.
    const QSize eighth = rowEighth(header);
    if (eighth.isValid())
        reader.setScaledSize(eighth);
    return applyTransformation(reader.read(), header.turn);
}

QSize QtReadFormat::readerScaled(const DecodeRequest &request) {
    return request.filter == ResizeFilter::Lanczos ? QSize() : request.scaled;
}

SourceHeader QtReadFormat::turnedByExif(SourceHeader header, const QByteArray &exif) const {
    if (!header.problem.isEmpty() || header.turn != QImageIOHandler::TransformationNone)
        return header;
    header.turn = exifTurn(exif);
    header.transposed = header.turn & QImageIOHandler::TransformationRotate90;
    header.fullSize = header.transposed ? header.storedSize.transposed() : header.storedSize;
    return header;
}

qint64 QtReadFormat::peakBytes(const SourceHeader &header, const QSize &scaled, ResizeFilter filter,
                               bool fullDecode) const {
    return decodePeakBytes(header, scaled, filter, fullDecode);
}

} // namespace engine
