#include "scaledsource.h"

#include "jpegdecoder.h"
#include "sourcedecoder.h"

namespace engine {

namespace {

// How many times the size to scale to the decode must cover. A small result
// takes the wider margin at little cost; for a large one it would add tens of
// megabytes per photo in flight, and twice already keeps it over 40 dB PSNR.
int margin(const QSize &scaled) {
    return qint64(scaled.width()) * scaled.height() <= 500'000 ? 3 : 2;
}

// Scaled before it is turned: the turn then moves fewer pixels.
QImage uprightAt(const DecodedSource &decoded, const QSize &stored) {
    QImage image = decoded.stored;
    if (!image.isNull() && image.size() != stored)
        image = image.scaled(stored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return applyTransformation(image, decoded.turn);
}

} // namespace

SourceImage loadScaledSource(const QString &path, const SourceHeader &header, const QSize &scaled) {
    SourceImage source;
    source.fullSize = header.fullSize;
    source.problem = header.problem;
    if (!header.problem.isEmpty())
        return source;
    const QSize stored = header.transposed ? scaled.transposed() : scaled;
    const int eighths = coveringEighths(header.storedSize, stored * margin(stored));
    // The file's bytes are gone before the scaling needs more memory.
    const DecodedSource decoded = decodeSourceFile(path, eighths, stored);
    source.image = uprightAt(decoded, stored);
    noteDecodeOutcome(source, decoded.damage);
    return source;
}

} // namespace engine
