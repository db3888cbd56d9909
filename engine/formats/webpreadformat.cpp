/*
 * Decodes WebP straight to a smaller size when the request allows it, and whole through Qt's
 * reader otherwise. decode and peakBytes both ask webpDecodeSize, and a size equal to the stored
 * one means a whole decode in both, so the memory estimate follows the same choice.
 */
#include "webpreadformat.h"

#include "decodepeak.h"
#include "scaledsource.h"
#include "webpscaled.h"

namespace engine {

bool WebpReadFormat::recognises(const QByteArray &head) const {
    // The four bytes between the two tags are the RIFF size field, which varies by file.
    return head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP";
}

DecodedSource WebpReadFormat::decode(const QByteArray &bytes, const SourceHeader &header,
                                     const DecodeRequest &request) const {
    const QSize reduced = webpDecodeSize(header.storedSize, request.cover);
    if (reduced != header.storedSize) {
        DecodedSource decoded;
        decoded.stored = decodeWebpScaled(bytes, reduced);
        decoded.turn = header.turn;
        // A null image from the scaled decoder falls through to the whole decode below.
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
