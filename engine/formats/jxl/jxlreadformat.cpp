#include "jxlreadformat.h"

#include "exiforientation.h"
#include "jxlcodec.h"
#include "transformation.h"
#include "translation.h"

#include <QtEndian>

namespace engine {

namespace {

// libjxl's frame in float planes beside the 8-bit image it gives: measured
// about 20 bytes a pixel for a whole 12-megapixel decode by djxl.
constexpr qint64 decoderBytesPerPixel = 20;

const QByteArray &containerSignature() {
    static const QByteArray signature("\0\0\0\x0cJXL \r\n\x87\n", 12);
    return signature;
}

QString packedLost(const char *block) {
    return engine::tr("the %1 (compressed, not read)").arg(QLatin1String(block));
}

// The EXIF box's offset of its TIFF header, big-endian, before its data; an
// offset past its end leaves none.
QByteArray exifOf(const QByteArray &box) {
    if (box.size() < 4)
        return QByteArray();
    const quint32 offset = qFromBigEndian<quint32>(box.constData());
    return offset > quint32(box.size() - 4) ? QByteArray() : box.mid(4 + qsizetype(offset));
}

} // namespace

bool JxlReadFormat::available() const {
    return jxlSupported();
}

// The bare codestream, or the container's signature box.
bool JxlReadFormat::recognises(const QByteArray &head) const {
    return head.startsWith("\xff\x0a") || head.startsWith(containerSignature());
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

PackedMetadata JxlReadFormat::packedMetadata(const QByteArray &bytes) const {
    PackedMetadata packed;
    if (!bytes.startsWith(containerSignature()))
        return packed; // a bare codestream has no boxes
    const JxlBoxes boxes = readJxlBoxes(bytes);
    packed.exif = exifOf(boxes.exif.bytes);
    packed.xmp = boxes.xmp.bytes;
    if (boxes.exif.lost || (packed.exif.isEmpty() && !boxes.exif.bytes.isEmpty()))
        packed.exifLost = packedLost("EXIF");
    if (boxes.xmp.lost)
        packed.xmpLost = packedLost("XMP");
    return packed;
}

} // namespace engine
