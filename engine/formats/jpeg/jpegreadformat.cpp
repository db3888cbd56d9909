#include "jpegreadformat.h"

#include "gainmap.h"
#include "jpegcheck.h"
#include "jpegdecoder.h"
#include "jpegframe.h"
#include "jpeglimits.h"
#include "memorybudget.h"
#include "mpf.h"
#include "transformation.h"

#include <QBuffer>

namespace engine {

bool JpegReadFormat::recognises(const QByteArray &head) const {
    return head.size() > 2 && uchar(head[0]) == 0xFF && uchar(head[1]) == 0xD8;
}

namespace {

const uchar *bytesOf(const QByteArray &bytes) {
    return reinterpret_cast<const uchar *>(bytes.constData());
}

// The limits looked at before any reader walks the stream: over the whole stream
// when it is in memory, else over the header segments.
QString limitProblem(QIODevice *device) {
    const auto *buffer = qobject_cast<QBuffer *>(device);
    const QString problem = buffer ? jpegLimitProblem(bytesOf(buffer->data()), buffer->size())
                                   : jpegHeaderLimitProblem(device);
    device->seek(0);
    return problem;
}

// The part of a JPEG decoded at eighths/8 that shows the stored image: libjpeg
// rounds the sides up, so the last column and row may reach past it.
QRectF shownArea(const QImage &image, const QSize &stored, int eighths) {
    const QSize reduced = atEighths(stored, eighths);
    if (image.size() != reduced)
        return QRectF();
    return QRectF(0, 0, stored.width() * eighths / 8.0, stored.height() * eighths / 8.0);
}

} // namespace

// Qt's header, and libjpeg's own memory for the stream from its markers.
SourceHeader JpegReadFormat::probe(QIODevice *device) const {
    const QString refused = limitProblem(device);
    if (!refused.isEmpty()) {
        SourceHeader header = sized(QSize(), QImageIOHandler::TransformationNone);
        header.problem = refused;
        return header;
    }
    SourceHeader header = QtReadFormat::probe(device);
    if (header.problem.isEmpty() && device->seek(0))
        header.decoderBytes = jpegDecoderBytes(device);
    if (header.problem.isEmpty() && device->seek(0))
        header.gainMap = hasMpfIndex(device);
    return header;
}

// The turn is the probe's: the EXIF is not parsed again.
DecodedSource JpegReadFormat::decode(const QByteArray &bytes, const SourceHeader &header,
                                     const DecodeRequest &request) const {
    DecodedSource decoded;
    const uchar *data = bytesOf(bytes);
    decoded.problem = jpegLimitProblem(data, bytes.size());
    if (!decoded.problem.isEmpty())
        return decoded;
    bool corrupt = false;
    const int eighths = jpegDecodeEighths(header.storedSize, request.cover);
    decoded.stored = decodeJpegScaled(data, bytes.size(), eighths, &corrupt, &decoded.warning);
    decoded.shown = shownArea(decoded.stored, header.storedSize, eighths);
    decoded.turn = header.turn;
    // A file that ends early also reads as corrupt; its end is the clearer reason.
    if (jpegEndsEarly(data, bytes.size()))
        decoded.damage = SourceDamage::EndsEarly;
    else if (corrupt)
        decoded.damage = SourceDamage::CorruptData;
    return decoded;
}

// Qt's reader walks every marker and scan as libjpeg's decode does: the same limits.
// It also turns CMYK into RGB by formula: a CMYK row goes through its profile as
// its results do, at one eighth and then to the row's exact size.
QImage JpegReadFormat::decodeForRow(const QByteArray &bytes, const SourceHeader &header) const {
    const uchar *data = bytesOf(bytes);
    if (!jpegLimitProblem(data, bytes.size()).isEmpty())
        return QImage();
    if (jpegComponents(data, bytes.size()) != 4)
        return QtReadFormat::decodeForRow(bytes, header);
    const QSize eighth = rowEighth(header);
    QImage stored = decodeJpegScaled(data, bytes.size(), eighth.isValid() ? 1 : 8);
    if (eighth.isValid() && !stored.isNull() && stored.size() != eighth)
        stored = stored.scaled(eighth, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return applyTransformation(stored, header.turn);
}

qint64 JpegReadFormat::peakBytes(const SourceHeader &header, const QSize &scaled,
                                 ResizeFilter filter, bool fullDecode) const {
    if (fullDecode)
        return header.problem.isEmpty() ? readingBytes(header) + 2 * pixelBytes(header.storedSize)
                                        : 0;
    const QSize decoded = atEighths(header.storedSize, decodeEighths(header, scaled, filter));
    return scaledPeak(header, pixelBytes(decoded), scaled);
}

// Qt's reader may scale what libjpeg gave to the eighth exactly.
qint64 JpegReadFormat::rowPeakBytes(const SourceHeader &header) const {
    if (!header.problem.isEmpty())
        return 0;
    const QSize eighth = rowEighth(header);
    const QSize row = eighth.isValid() ? eighth : header.storedSize;
    return header.fileBytes + header.decoderBytes + 2 * pixelBytes(row);
}

QSize JpegReadFormat::decodedSize(const SourceHeader &header, const DecodeRequest &request) const {
    return atEighths(header.storedSize, jpegDecodeEighths(header.storedSize, request.cover));
}

PhotoPartRead JpegReadFormat::gainMap(const QByteArray &bytes) const {
    return GainMap::read(bytes);
}

} // namespace engine
