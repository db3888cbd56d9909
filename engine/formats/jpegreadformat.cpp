#include "jpegreadformat.h"

#include "jpegcheck.h"
#include "jpegdecoder.h"
#include "jpegframe.h"

namespace engine {

bool JpegReadFormat::recognises(const QByteArray &head) const {
    return head.size() > 2 && uchar(head[0]) == 0xFF && uchar(head[1]) == 0xD8;
}

// Qt's header, and libjpeg's own memory for the stream from its markers.
SourceHeader JpegReadFormat::probe(QIODevice *device) const {
    SourceHeader header = QtReadFormat::probe(device);
    if (header.problem.isEmpty() && device->seek(0))
        header.decoderBytes = jpegDecoderBytes(device);
    return header;
}

// The turn is the probe's: the EXIF is not parsed again.
DecodedSource JpegReadFormat::decode(const QByteArray &bytes, const SourceHeader &header,
                                     const DecodeRequest &request) const {
    DecodedSource decoded;
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    bool corrupt = false;
    decoded.stored =
        decodeJpegScaled(data, bytes.size(), request.eighths, &corrupt, &decoded.warning);
    decoded.turn = header.turn;
    // A file that ends early also reads as corrupt; its end is the clearer reason.
    if (jpegEndsEarly(data, bytes.size()))
        decoded.damage = SourceDamage::EndsEarly;
    else if (corrupt)
        decoded.damage = SourceDamage::CorruptData;
    return decoded;
}

// Qt's reader turns CMYK into RGB by formula: a CMYK row goes through its
// profile as its results do, at one eighth and then to the row's exact size.
QImage JpegReadFormat::decodeForRow(const QByteArray &bytes, const SourceHeader &header) const {
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    if (jpegComponents(data, bytes.size()) != 4)
        return QtReadFormat::decodeForRow(bytes, header);
    const QSize eighth = rowEighth(header);
    QImage stored = decodeJpegScaled(data, bytes.size(), eighth.isValid() ? 1 : 8);
    if (eighth.isValid() && !stored.isNull() && stored.size() != eighth)
        stored = stored.scaled(eighth, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return applyTransformation(stored, header.turn);
}

} // namespace engine
