/*
 * Turns a percentage or a long edge into one integer ratio and applies it to both sides with the
 * same rounding.
 */
#include "sizerule.h"

#include <QtGlobal>

namespace engine {

namespace {

// side x numerator / denominator, rounded half up, at least one pixel.
int roundedSide(qint64 side, qint64 numerator, qint64 denominator) {
    // Adding half the divisor before truncating rounds: 5 x 5000 / 10000 gives (50000 + 10000) /
    // 20000 = 3.
    const qint64 rounded = (2 * side * numerator + denominator) / (2 * denominator);
    // The cap fits an int yet lies far above maxResultSide, so exceedsSideLimit still catches a
    // capped side.
    return int(qBound(qint64(1), rounded, qint64(maxResultSide) * 1000));
}

QSize percentSize(const QSize &source, double percent) {
    // In hundredths of a percent: whole numbers keep the rounding exact.
    const qint64 hundredths = qMax(qint64(1), qRound64(percent * 100));
    return QSize(roundedSide(source.width(), hundredths, 10000),
                 roundedSide(source.height(), hundredths, 10000));
}

// The longer side comes out as exactly edge: 4000 x 3000 at 1000 gives 1000 x 750.
QSize longEdgeSize(const QSize &source, int edge) {
    const qint64 longer = qMax(source.width(), source.height());
    return QSize(roundedSide(source.width(), edge, longer),
                 roundedSide(source.height(), edge, longer));
}

} // namespace

QSize ruledSize(const QSize &source, SizeRule rule, double value, bool shrinkOnly) {
    // Returning early on an empty source keeps zero from becoming longEdgeSize's divisor.
    if (rule == SizeRule::Box || source.isEmpty())
        return source;
    const QSize size = rule == SizeRule::Percent ? percentSize(source, value)
                                                 : longEdgeSize(source, qMax(1, qRound(value)));
    if (shrinkOnly && (size.width() > source.width() || size.height() > source.height()))
        return source;
    return size;
}

bool exceedsSideLimit(const QSize &size) {
    return size.width() > maxResultSide || size.height() > maxResultSide;
}

} // namespace engine
