#include "heifreadformat.h"

#include "heifdecoder.h"
#include "heifthumbnail.h"
#include "librarymessages.h"

namespace engine {

bool HeifReadFormat::available() const {
    return heifSupported();
}

bool HeifReadFormat::recognises(const QByteArray &head) const {
    return isHeif(head);
}

// libheif gives the size with the turn applied: stored and full are alike.
SourceHeader HeifReadFormat::probe(QIODevice *device) const {
    const HeifFrame frame = readHeifFrame(device->readAll());
    SourceHeader header = sized(frame.uprightSize, QImageIOHandler::TransformationNone);
    // libde265's picture, libheif's copy and its conversion's: measured 11.5
    // bytes a pixel for a whole 4:2:0 decode, the RGBA image and file included.
    header.decoderBytes = 3 * frame.planeBytes;
    header.alpha = frame.alpha;
    return header;
}

// Reduced through the photo's thumbnail when one covers what is asked, else whole.
DecodedSource HeifReadFormat::decode(const QByteArray &bytes, const SourceHeader &,
                                     const DecodeRequest &request) const {
    DecodedSource decoded;
    const LibraryMessages messages;
    if (request.cover.isValid())
        decoded.stored = decodeHeifThumbnail(bytes, request.cover);
    if (decoded.stored.isNull())
        decoded.stored = decodeHeif(bytes);
    if (messages.corrupt())
        decoded.damage = SourceDamage::CorruptData;
    return decoded;
}

// A row shows the photo 96 pixels high before it is smoothed to its icon.
QImage HeifReadFormat::decodeForRow(const QByteArray &bytes, const SourceHeader &header) const {
    const LibraryMessages messages; // the batch's decode tells of damage
    const QSize full = header.fullSize;
    const QImage thumbnail =
        decodeHeifThumbnail(bytes, QSize(int(qint64(full.width()) * 96 / full.height()), 96));
    return thumbnail.isNull() ? decodeHeif(bytes) : thumbnail;
}

qint64 HeifReadFormat::peakBytes(const SourceHeader &header, const QSize &scaled,
                                 ResizeFilter filter, bool fullDecode) const {
    return decodePeakBytes(header, scaled, filter, fullDecode);
}

} // namespace engine
