#include "scaledsource.h"

#include "jpegdecoder.h"
#include "lanczos.h"
#include "readformats.h"
#include "sourcedecoder.h"

#include <QtMath>

namespace engine {

namespace {

// How many times the size to scale to the decode must cover. A small result
// takes the wider margin at little cost; for a large one it would add tens of
// megabytes per photo in flight, and twice already keeps Smooth over 40 dB PSNR
// against a whole decode. Lanczos keeps the finer detail that DCT scaling
// renders differently: at 2.06 times its result of a 5640 x 3172 photo fell to
// 38 dB, at 2.5 it is over 41 dB, measured at no more CPU time (3 costs 15 %).
qreal margin(const QSize &scaled, ResizeFilter filter) {
    if (qint64(scaled.width()) * scaled.height() <= 500'000)
        return 3;
    return filter == ResizeFilter::Lanczos ? 2.5 : 2;
}

// What a decode at n/8 and the scaling after it cost per 8 x 8 block, beyond a
// decode at 1/8, in nanoseconds (12 and 24 MP photos, libjpeg-turbo 2.1 with AVX2,
// Lanczos to the covering size). Its 1/8, 2/8, 4/8 and 8/8 inverse DCTs are SIMD,
// the others plain C: 6/8 and 7/8 cost more than the whole decode, 3/8 less than 4/8.
constexpr int blockCost[9] = {0, 0, 15, 37, 43, 100, 139, 210, 127};

// The cheapest scale from eighths up: any of them covers what eighths covers. A
// larger one holds more memory, so it is taken only for a tenth less time: the
// whole decode for 7/8, not for 6/8, where it saves 1 to 2 % for 78 % more pixels.
int cheapestFrom(int eighths) {
    int best = eighths;
    for (int n = eighths + 1; n <= 8; ++n)
        best = blockCost[n] * 10 < blockCost[best] * 9 ? n : best;
    return best;
}

// The part of a JPEG decoded at eighths/8 that shows the stored image: libjpeg
// rounds the sides up, so the last column and row may reach past it. Other
// formats' reduced decodes show the whole image in every pixel.
QRectF decodedArea(const QImage &image, const SourceHeader &header, int eighths) {
    const QSize stored = header.storedSize;
    const QRectF area(0, 0, stored.width() * eighths / 8.0, stored.height() * eighths / 8.0);
    const bool reduced = header.format == jpegReadFormat() &&
                         image.width() == qCeil(area.width()) &&
                         image.height() == qCeil(area.height());
    return reduced ? area : QRectF(image.rect());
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

QSize decodeCover(const SourceHeader &header, const QSize &scaled, ResizeFilter filter) {
    const QSize stored = header.transposed ? scaled.transposed() : scaled;
    return stored * margin(stored, filter);
}

int decodeEighths(const SourceHeader &header, const QSize &scaled, ResizeFilter filter) {
    return cheapestFrom(coveringEighths(header.storedSize, decodeCover(header, scaled, filter)));
}

SourceImage loadScaledSource(const QString &path, const SourceHeader &header, const QSize &scaled,
                             ResizeFilter filter, bool withMetadata, bool alpha,
                             std::shared_ptr<const FileBytes> kept) {
    SourceImage source;
    source.fullSize = header.fullSize;
    source.problem = header.problem;
    if (!header.problem.isEmpty())
        return source;
    const QSize stored = header.transposed ? scaled.transposed() : scaled;
    const QSize cover = decodeCover(header, scaled, filter);
    const int eighths = decodeEighths(header, scaled, filter);
    // Qt's reader would scale other formats smoothly on its own: Lanczos takes them whole.
    const QSize qtStored = filter == ResizeFilter::Lanczos ? QSize() : stored;
    // The file's bytes are gone before the scaling needs more memory.
    const DecodedSource decoded =
        decodeSourceFile(path, header, DecodeRequest{eighths, qtStored, withMetadata, cover, alpha},
                         std::move(kept));
    const QRectF area = decodedArea(decoded.stored, header, eighths);
    source.image = uprightAt(decoded, stored, area, filter);
    source.metadata = decoded.metadata;
    source.warning = decoded.warning;
    noteDecodeOutcome(source, decoded, header);
    return source;
}

} // namespace engine
