#include "jxlreadformat.h"

#include "exiforientation.h"
#include "jxlcodec.h"
#include "transformation.h"

namespace engine {

namespace {

// libjxl's frame in float planes beside the 8-bit image it gives: measured
// about 20 bytes a pixel for a whole 12-megapixel decode by djxl.
constexpr qint64 decoderBytesPerPixel = 20;

} // namespace

bool JxlReadFormat::available() const {
    return jxlSupported();
}

// The bare codestream, or the container's signature box.
bool JxlReadFormat::recognises(const QByteArray &head) const {
    static const QByteArray container("\0\0\0\x0cJXL \r\n\x87\n", 12);
    return head.startsWith("\xff\x0a") || head.startsWith(container);
}

SourceHeader JxlReadFormat::probe(QIODevice *device) const {
    const JxlHeader jxl = readJxlHeader(device);
    SourceHeader header = sized(jxl.stored, orientationTurn(jxl.orientation));
    header.alpha = jxl.alpha;
    if (header.problem.isEmpty())
        header.decoderBytes =
            decoderBytesPerPixel * jxl.stored.width() * qint64(jxl.stored.height());
    return header;
}

DecodedSource JxlReadFormat::decode(const QByteArray &bytes, const SourceHeader &header,
                                    const DecodeRequest &) const {
    DecodedSource decoded;
    bool endsEarly = false;
    decoded.stored = decodeJxl(bytes, &endsEarly);
    decoded.turn = header.turn;
    if (endsEarly)
        decoded.damage = SourceDamage::EndsEarly;
    return decoded;
}

QImage JxlReadFormat::decodeForRow(const QByteArray &bytes, const SourceHeader &header) const {
    return applyTransformation(decodeJxl(bytes), header.turn);
}

qint64 JxlReadFormat::peakBytes(const SourceHeader &header, const QSize &scaled,
                                ResizeFilter filter, bool fullDecode) const {
    return decodePeakBytes(header, scaled, filter, fullDecode);
}

} // namespace engine
