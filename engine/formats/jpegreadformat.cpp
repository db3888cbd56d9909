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
    decoded.stored = decodeJpegScaled(data, bytes.size(), request.eighths, &corrupt);
    decoded.turn = header.turn;
    // A file that ends early also reads as corrupt; its end is the clearer reason.
    if (jpegEndsEarly(data, bytes.size()))
        decoded.damage = SourceDamage::EndsEarly;
    else if (corrupt)
        decoded.damage = SourceDamage::CorruptData;
    return decoded;
}

} // namespace engine
