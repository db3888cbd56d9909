/*
 * Reads HEIF by passing each request on to the libheif decoder functions, with the whole file in
 * memory. Both decodes give the full primary image, whatever size is wanted.
 */
#include "heifreadformat.h"

#include "heifdecoder.h"

namespace engine {

bool HeifReadFormat::available() const {
    return heifSupported();
}

bool HeifReadFormat::recognises(const QByteArray &head) const {
    return isHeif(head);
}

// libheif gives the size with the turn applied: stored and full are alike.
SourceHeader HeifReadFormat::probe(QIODevice *device) const {
    return sized(heifUprightSize(device->readAll()), QImageIOHandler::TransformationNone);
}

// The request is not looked at, so a small result costs a whole decode too; a failed one shows as
// a null stored image.
DecodedSource HeifReadFormat::decode(const QByteArray &bytes, const SourceHeader &,
                                     const DecodeRequest &) const {
    DecodedSource decoded;
    decoded.stored = decodeHeif(bytes);
    return decoded;
}

QImage HeifReadFormat::decodeForRow(const QByteArray &bytes, const SourceHeader &) const {
    return decodeHeif(bytes);
}

qint64 HeifReadFormat::peakBytes(const SourceHeader &header, const QSize &scaled,
                                 bool fullDecode) const {
    return estimatedPeakBytes(header, scaled, fullDecode);
}

} // namespace engine
