#include "decoderequest.h"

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

} // namespace

QSize decodeCover(const SourceHeader &header, const QSize &scaled, ResizeFilter filter) {
    const QSize stored = header.transposed ? scaled.transposed() : scaled;
    return stored * margin(stored, filter);
}

DecodeRequest decodeRequest(const SourceHeader &header, const QSize &scaled, ResizeFilter filter,
                            bool metadata) {
    const QSize stored = header.transposed ? scaled.transposed() : scaled;
    return DecodeRequest{decodeCover(header, scaled, filter), metadata, stored, filter};
}

} // namespace engine
