/*
 * Turns a photo's bytes into opaque pixels as stored. The path variant reads the file and passes
 * its bytes to the in-memory one, which picks the format by content, lets it decode and flattens
 * the result. The turn and the damage pass through unchanged, for the caller to apply or report.
 */
#include "sourcedecoder.h"

#include "filebytes.h"
#include "photometadata.h"
#include "readformats.h"

#include <QPainter>

namespace engine {

DecodedSource decodeSourceFile(const QString &path, const SourceHeader &header,
                               const DecodeRequest &request) {
    raiseAllocationLimit();
    const FileBytes file(path);
    DecodedSource decoded = decodeSourceBytes(file.bytes(), header, request);
    if (request.metadata)
        decoded.metadata = PhotoMetadata::read(file.bytes());
    return decoded;
}

// The content is looked at again: the file may have changed since its probe.
DecodedSource decodeSourceBytes(const QByteArray &bytes, const SourceHeader &header,
                                const DecodeRequest &request) {
    const ReadFormat *format = recognisedFormat(bytes.left(64));
    if (!format)
        return DecodedSource();
    DecodedSource decoded = format->decode(bytes, header, request);
    // A failed decode passes through here too: a null image has no alpha channel, so it comes back
    // null.
    decoded.stored = flattenOntoWhite(decoded.stored);
    return decoded;
}

QImage flattenOntoWhite(const QImage &image) {
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    // Without memory for the copy the result is null, returned before a painter is opened on it.
    if (flat.isNull())
        return flat;
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

} // namespace engine
