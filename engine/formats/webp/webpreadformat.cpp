/*
 * Reads WebP files, reduced by libwebp where the request allows it and through QtReadFormat
 * otherwise. probe adds the EXIF turn to the header, which decode then passes on with a reduced
 * image. decode and peakBytes both ask webpDecodeSize for the size, so that the memory estimate
 * follows the path taken.
 */
#include "webpreadformat.h"

#include "exiforientation.h"
#include "memorybudget.h"
#include "webpscaled.h"

#include <QtEndian>

namespace engine {

namespace {

// The EXIF chunk's data, found by the RIFF chunks' headers; empty when there is none.
QByteArray webpExif(QIODevice *device) {
    // The first chunk follows the 12 bytes of "RIFF", the file's size and "WEBP".
    qint64 at = 12;
    while (at < device->size() && device->seek(at)) {
        const QByteArray chunk = device->read(8);
        if (chunk.size() < 8)
            break;
        const quint32 length = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("EXIF"))
            return device->read(qMin<qint64>(length, exifTurnHead));
        // Chunks are padded to an even length: one with 5 bytes of data takes 8 + 5 + 1 = 14.
        at += 8 + qint64(length) + (length & 1);
    }
    return QByteArray();
}

} // namespace

bool WebpReadFormat::recognises(const QByteArray &head) const {
    return head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP";
}

SourceHeader WebpReadFormat::probe(QIODevice *device) const {
    const SourceHeader header = QtReadFormat::probe(device);
    // webpExif seeks for itself, so it does not matter where the base probe left the device.
    return turnedByExif(header, webpExif(device));
}

DecodedSource WebpReadFormat::decode(const QByteArray &bytes, const SourceHeader &header,
                                     const DecodeRequest &request) const {
    const QSize reduced = webpDecodeSize(header.storedSize, request.cover);
    if (reduced != header.storedSize) {
        // A null image from libwebp is not an error yet: control falls through to Qt's reader.
        DecodedSource decoded;
        decoded.stored = decodeWebpScaled(bytes, reduced);
        decoded.turn = header.turn;
        if (!decoded.stored.isNull())
            return decoded;
    }
    return QtReadFormat::decode(bytes, header, request);
}

qint64 WebpReadFormat::peakBytes(const SourceHeader &header, const QSize &scaled,
                                 ResizeFilter filter, bool fullDecode) const {
    const QSize reduced =
        fullDecode ? header.storedSize
                   : webpDecodeSize(header.storedSize, decodeCover(header, scaled, filter));
    if (reduced == header.storedSize)
        return decodePeakBytes(header, scaled, filter, fullDecode);
    return reducedDecodePeak(header, reduced, scaled);
}

} // namespace engine
