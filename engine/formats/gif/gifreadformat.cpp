#include "gifreadformat.h"

namespace engine {

namespace {

// The bytes of a colour table whose presence and size the flags byte tells.
qsizetype tableBytes(uchar flags) {
    return flags & 0x80 ? 3 * (qsizetype(2) << (flags & 7)) : 0;
}

// Past the zero-length block that ends the data sub-blocks starting at at; -1
// when the file ends first.
qsizetype pastSubBlocks(const QByteArray &bytes, qsizetype at) {
    while (at < bytes.size()) {
        const int length = uchar(bytes.at(at));
        at += 1 + length;
        if (length == 0)
            return at;
    }
    return -1;
}

// Qt's reader gives what it decoded of a cut-off file without a word: the first
// frame must be there to its last data block, after the extensions before it.
bool firstFrameWhole(const QByteArray &bytes) {
    if (bytes.size() < 13)
        return false;
    qsizetype at = 13 + tableBytes(uchar(bytes.at(10)));
    while (at >= 0 && at + 1 < bytes.size() && uchar(bytes.at(at)) == 0x21)
        at = pastSubBlocks(bytes, at + 2);
    if (at < 0 || at + 10 > bytes.size() || uchar(bytes.at(at)) != 0x2C)
        return false;
    at += 10 + tableBytes(uchar(bytes.at(at + 9)));
    // The LZW code size, then the image's data.
    return at < bytes.size() && pastSubBlocks(bytes, at + 1) >= 0;
}

} // namespace

bool GifReadFormat::recognises(const QByteArray &head) const {
    return head.startsWith("GIF87a") || head.startsWith("GIF89a");
}

// Any frame may have a transparent colour, which the header does not tell:
// counted as the copy an image with alpha makes.
SourceHeader GifReadFormat::probe(QIODevice *device) const {
    SourceHeader header = QtReadFormat::probe(device);
    header.alpha = true;
    return header;
}

// A frame cut off is refused as unreadable: no damage Qt's reader would tell.
DecodedSource GifReadFormat::decode(const QByteArray &bytes, const SourceHeader &header,
                                    const DecodeRequest &request) const {
    if (!firstFrameWhole(bytes))
        return DecodedSource();
    return QtReadFormat::decode(bytes, header, request);
}

QImage GifReadFormat::decodeForRow(const QByteArray &bytes, const SourceHeader &header) const {
    return firstFrameWhole(bytes) ? QtReadFormat::decodeForRow(bytes, header) : QImage();
}

} // namespace engine
