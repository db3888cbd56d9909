/*
 * Reads a source file whole, lets its first bytes choose the format, and has that format decode it
 * to pixels laid on white. A failure travels back as a null image with a problem text, which the
 * caller has to look at.
 */
#include "sourcedecoder.h"

#include "filebytes.h"
#include "photometadata.h"
#include "readformats.h"
#include "translation.h"

#include <QPainter>

namespace engine {

namespace {

// Why the file opened for the decode gives nothing: it was there at its probe.
QString unopened(const FileBytes &file) {
    if (file.failure() == OpenFailure::Missing)
        return tr("the file no longer exists");
    return file.problem();
}

DecodedSource failed(const QString &problem) {
    DecodedSource decoded;
    decoded.problem = problem;
    return decoded;
}

} // namespace

DecodedSource decodeSourceFile(const QString &path, const SourceHeader &header,
                               const DecodeRequest &request) {
    raiseAllocationLimit();
    const FileBytes file(path);
    if (!file.opened())
        return failed(unopened(file));
    DecodedSource decoded = decodeSourceBytes(file.bytes(), header, request);
    // This runs after a failed decode too, so a result without an image may still carry metadata.
    if (request.metadata)
        decoded.metadata = readPhotoMetadata(file.bytes());
    return decoded;
}

// The content is looked at again: the file may have changed since its probe.
DecodedSource decodeSourceBytes(const QByteArray &bytes, const SourceHeader &header,
                                const DecodeRequest &request) {
    if (bytes.isEmpty())
        return failed(tr("the file is empty"));
    const ReadFormat *format = recognisedFormat(bytes.left(64));
    if (!format)
        return failed(tr("not a readable JPEG"));
    DecodedSource decoded = format->decode(bytes, header, request);
    decoded.stored = flattenOntoWhite(decoded.stored);
    // Checked after the flattening, so an image lost there for want of memory gets a problem as
    // well. The decoder's own text goes first; the format's general one only fills the gap.
    if (decoded.stored.isNull() && decoded.problem.isEmpty())
        decoded.problem = format->unreadable();
    return decoded;
}

// An image without an alpha channel, a null one included, comes back as it is.
QImage flattenOntoWhite(const QImage &image) {
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return flat;
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

} // namespace engine
