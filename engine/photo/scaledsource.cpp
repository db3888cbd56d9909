#include "scaledsource.h"

#include "lanczos.h"
#include "sourcedecoder.h"
#include "transformation.h"

namespace engine {

namespace {

// The part of the decoded image that shows the stored one, as its format tells.
QRectF decodedArea(const DecodedSource &decoded) {
    return decoded.shown.isNull() ? QRectF(decoded.stored.rect()) : decoded.shown;
}

// Scaled before it is turned: the turn then moves fewer pixels.
QImage uprightAt(const DecodedSource &decoded, const QSize &stored, const QRectF &area,
                 ResizeFilter filter) {
    QImage image = decoded.stored;
    if (!image.isNull() && image.size() != stored)
        image = filter == ResizeFilter::Lanczos ? lanczosScaled(image, stored, area)
                                                : scaledBy(image, stored, filter);
    return applyTransformation(image, decoded.turn);
}

} // namespace

SourceImage loadScaledSource(const QString &path, const SourceHeader &header, const QSize &scaled,
                             ResizeFilter filter, bool withMetadata, bool alpha,
                             std::shared_ptr<const FileBytes> kept) {
    SourceImage source;
    source.fullSize = header.fullSize;
    source.problem = header.problem;
    if (!header.problem.isEmpty())
        return source;
    const QSize stored = header.transposed ? scaled.transposed() : scaled;
    // The file's bytes are gone before the scaling needs more memory.
    DecodeRequest request = decodeRequest(header, scaled, filter, withMetadata);
    request.alpha = alpha;
    const DecodedSource decoded = decodeSourceFile(path, header, request, std::move(kept));
    source.image = uprightAt(decoded, stored, decodedArea(decoded), filter);
    source.metadata = decoded.metadata;
    source.warning = decoded.warning;
    noteDecodeOutcome(source, decoded, header);
    return source;
}

} // namespace engine
