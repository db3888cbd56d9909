#include "sourcedecoder.h"

#include "filebytes.h"
#include "photometadata.h"
#include "readformats.h"
#include "sourcelimit.h"
#include "translation.h"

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

DecodedSource decodeWithMetadata(const QByteArray &bytes, const SourceHeader &header,
                                 const DecodeRequest &request) {
    DecodedSource decoded = decodeSourceBytes(bytes, header, request);
    if (request.metadata)
        decoded.metadata = readPhotoMetadata(bytes);
    return decoded;
}

// The form both filters scale alpha in, so that no colour of a transparent
// pixel bleeds into its neighbours. Converted in place where the image owns its
// 32-bit pixels; else copied once, as flattening would copy them.
QImage premultiplied(QImage image) {
    if (image.hasAlphaChannel())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace

DecodedSource decodeSourceFile(const QString &path, const SourceHeader &header,
                               const DecodeRequest &request,
                               std::shared_ptr<const FileBytes> kept) {
    raiseAllocationLimit();
    if (kept)
        return decodeWithMetadata(kept->bytes(), header, request);
    const FileBytes file(path);
    if (!file.opened())
        return failed(unopened(file));
    return decodeWithMetadata(file.bytes(), header, request);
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
    decoded.stored =
        request.alpha ? premultiplied(std::move(decoded.stored)) : flattenOntoWhite(decoded.stored);
    if (decoded.stored.isNull() && decoded.problem.isEmpty())
        decoded.problem = format->unreadable();
    return decoded;
}

} // namespace engine
