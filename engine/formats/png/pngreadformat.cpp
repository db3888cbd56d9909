/*
 * Reads PNG through the libpng decoder where pngDecoderBuilt() says it is there, and through the
 * QtReadFormat base otherwise. probe takes size, depth and alpha from the PNG header and the turn
 * from the eXIf chunk. decode passes that turn on beside the stored pixels, while decodeForRow
 * applies it to the image it returns, so both need the header probe made.
 */
#include "pngreadformat.h"

#include "exiforientation.h"
#include "librarymessages.h"
#include "pngdecoder.h"
#include "transformation.h"

#include <QtEndian>

namespace engine {

namespace {

// The eXIf chunk's data, found by its chunk's header; empty when there is none.
QByteArray pngExif(QIODevice *device) {
    // The chunks begin after the 8-byte signature.
    qint64 at = 8;
    // The size is checked as well because a QFile can seek past its own end.
    while (at < device->size() && device->seek(at)) {
        const QByteArray chunk = device->read(8);
        if (chunk.size() < 8 || chunk.endsWith("IEND"))
            break;
        const quint32 length = qFromBigEndian<quint32>(chunk.constData());
        if (chunk.endsWith("eXIf"))
            return device->read(qMin<qint64>(length, exifTurnHead));
        // The length counts the data alone; its own 4 bytes, the type's 4 and the CRC's 4 make the
        // 12. A 13-byte IHDR at 8 puts the next chunk at 33. The sum is 64-bit, so a length near 4
        // GB does not wrap.
        at += 12 + qint64(length);
    }
    return QByteArray();
}

} // namespace

bool PngReadFormat::recognises(const QByteArray &head) const {
    return head.startsWith("\x89PNG\r\n\x1a\n");
}

SourceHeader PngReadFormat::probe(QIODevice *device) const {
    if (!pngDecoderBuilt())
        return turnedByExif(QtReadFormat::probe(device), pngExif(device));
    const LibraryMessages messages; // the batch's decode tells of damage
    const PngInfo png = readPngInfo(device);
    SourceHeader header = sized(png.size, QImageIOHandler::TransformationNone);
    header.pixelBytes = png.deep ? 8 : 4;
    header.alpha = png.alpha;
    // pngExif seeks to absolute positions, so where readPngInfo left the device does not matter.
    return turnedByExif(header, pngExif(device));
}

// A reduced size is made as Qt's reader makes it for a format that cannot decode reduced.
DecodedSource PngReadFormat::decode(const QByteArray &bytes, const SourceHeader &header,
                                    const DecodeRequest &request) const {
    if (!pngDecoderBuilt())
        return QtReadFormat::decode(bytes, header, request);
    DecodedSource decoded;
    // Made before decodePng, so that the warnings of this read reach it; corrupt() is asked once
    // the decode is over.
    const LibraryMessages messages;
    decoded.stored = decodePng(bytes);
    const QSize scaled = readerScaled(request);
    if (scaled.isValid() && !decoded.stored.isNull())
        decoded.stored =
            decoded.stored.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    decoded.turn = header.turn;
    if (messages.corrupt())
        decoded.damage = SourceDamage::CorruptData;
    return decoded;
}

QImage PngReadFormat::decodeForRow(const QByteArray &bytes, const SourceHeader &header) const {
    if (!pngDecoderBuilt())
        return QtReadFormat::decodeForRow(bytes, header);
    const LibraryMessages messages; // the batch's decode tells of damage
    QImage image = decodePng(bytes);
    const QSize eighth = rowEighth(header);
    if (eighth.isValid() && !image.isNull())
        image = image.scaled(eighth, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return applyTransformation(image, header.turn);
}

} // namespace engine
