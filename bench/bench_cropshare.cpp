// How much of a known box in a photo a cropped result kept:
//   bench_cropshare original result boxX boxY boxW boxH
// The result is found along its spare axis in the whole photo scaled to
// cover it (the least sum of grey differences), so any resizer's crop can be
// judged. Prints the share of the box inside the crop, 0 to 1.
#include <QImage>
#include <QRectF>

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

QImage grey(const QImage &image, const QSize &size) {
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_Grayscale8);
}

// The smaller side of the result fixes the cover's scale; the other overhangs.
QSize coverSize(const QSize &photo, const QSize &result) {
    const double scale =
        qMax(double(result.width()) / photo.width(), double(result.height()) / photo.height());
    return QSize(qRound(photo.width() * scale), qRound(photo.height() * scale)).expandedTo(result);
}

qint64 difference(const QImage &whole, const QImage &result, int dx, int dy) {
    qint64 sum = 0;
    for (int y = 0; y < result.height(); y += 2) {
        const uchar *r = result.constScanLine(y);
        const uchar *w = whole.constScanLine(y + dy) + dx;
        for (int x = 0; x < result.width(); x += 2)
            sum += std::abs(int(r[x]) - int(w[x]));
    }
    return sum;
}

// The crop's place in the cover: the offset with the least difference.
QRect cropIn(const QImage &whole, const QImage &result) {
    const bool sideways = whole.width() > result.width();
    const int spare = sideways ? whole.width() - result.width() : whole.height() - result.height();
    qint64 least = std::numeric_limits<qint64>::max();
    int best = 0;
    for (int offset = 0; offset <= spare; ++offset) {
        const qint64 d =
            sideways ? difference(whole, result, offset, 0) : difference(whole, result, 0, offset);
        if (d < least) {
            least = d;
            best = offset;
        }
    }
    return sideways ? QRect(best, 0, result.width(), result.height())
                    : QRect(0, best, result.width(), result.height());
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: bench_cropshare original result boxX boxY boxW boxH\n");
        return 2;
    }
    const QImage photo(QString::fromLocal8Bit(argv[1]));
    const QImage result(QString::fromLocal8Bit(argv[2]));
    if (photo.isNull() || result.isNull()) {
        std::fprintf(stderr, "bench_cropshare: cannot read the images\n");
        return 1;
    }
    const QSize cover = coverSize(photo.size(), result.size());
    const QRect crop = cropIn(grey(photo, cover), grey(result, result.size()));
    const double sx = double(cover.width()) / photo.width();
    const double sy = double(cover.height()) / photo.height();
    const QRectF box(std::atof(argv[3]) * sx, std::atof(argv[4]) * sy, std::atof(argv[5]) * sx,
                     std::atof(argv[6]) * sy);
    const QRectF kept = box.intersected(QRectF(crop));
    std::printf("%.4f\n", kept.width() * kept.height() / (box.width() * box.height()));
    return 0;
}
