#include "smartcrop.h"

#include "onwhite.h"

#include <QtGlobal>

#include <cmath>
#include <vector>

namespace engine {

namespace {

// Long side of the copy looked at: enough to see a subject a tenth of the
// photo wide, small enough to cost little next to the resize itself.
constexpr int sampleSide = 160;

QImage sampleOf(const QImage &image) {
    QSize size = image.size().scaled(sampleSide, sampleSide, Qt::KeepAspectRatio);
    size = size.boundedTo(image.size()).expandedTo(QSize(1, 1));
    const QImage small = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Transparent parts are looked at as a JPEG result shows them: white, not black.
    return flattenOntoWhite(small).convertToFormat(QImage::Format_RGB32);
}

// Skin as it falls in YCbCr under most light, lit enough to be seen.
bool looksLikeSkin(int r, int g, int b, float luma) {
    const float cb = 128 - 0.168736f * r - 0.331264f * g + 0.5f * b;
    const float cr = 128 + 0.5f * r - 0.418688f * g - 0.081312f * b;
    return luma > 60 && cb >= 77 && cb <= 127 && cr >= 133 && cr <= 173;
}

// Per pixel: luma, and the draw of its colour (saturation, skin).
void readPixels(const QImage &small, std::vector<float> *luma, std::vector<float> *colour) {
    const int w = small.width();
    for (int y = 0; y < small.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(small.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            const float l = 0.299f * r + 0.587f * g + 0.114f * b;
            const int saturation = qMax(r, qMax(g, b)) - qMin(r, qMin(g, b));
            (*luma)[size_t(y) * w + x] = l;
            (*colour)[size_t(y) * w + x] =
                0.5f * saturation + (looksLikeSkin(r, g, b, l) ? 100 : 0);
        }
    }
}

// Sobel magnitude (|gx| + |gy|, a quarter), added to interest; the border stays 0.
void addEdges(const std::vector<float> &luma, int w, int h, std::vector<float> *interest) {
    for (int y = 1; y + 1 < h; ++y) {
        for (int x = 1; x + 1 < w; ++x) {
            auto at = [&](int dx, int dy) { return luma[size_t(y + dy) * w + x + dx]; };
            const float gx =
                at(1, -1) + 2 * at(1, 0) + at(1, 1) - at(-1, -1) - 2 * at(-1, 0) - at(-1, 1);
            const float gy =
                at(-1, 1) + 2 * at(0, 1) + at(1, 1) - at(-1, -1) - 2 * at(0, -1) - at(1, -1);
            (*interest)[size_t(y) * w + x] += (std::fabs(gx) + std::fabs(gy)) / 4;
        }
    }
}

// Only what stands out well above the photo's average counts: a plain or
// blurred background, a sky's drift of colour, or one even texture all over
// adds nothing.
void keepStandingOut(std::vector<float> *interest) {
    double sum = 0;
    for (float value : *interest)
        sum += value;
    const float mean = interest->empty() ? 0 : float(sum / double(interest->size()));
    for (float &value : *interest)
        value = qMax(0.0f, value - 1.5f * mean);
}

// The interest of the sample, summed across the crop's axis: one value a
// column when the crop moves sideways, one a row when it moves up and down.
std::vector<double> interestAlong(const QImage &small, bool vertical) {
    const int w = small.width(), h = small.height();
    std::vector<float> luma(size_t(w) * h), interest(size_t(w) * h);
    readPixels(small, &luma, &interest);
    addEdges(luma, w, h, &interest);
    keepStandingOut(&interest);
    std::vector<double> lines(size_t(vertical ? h : w), 0.0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            lines[size_t(vertical ? y : x)] += interest[size_t(y) * w + x];
    return lines;
}

// Running sums, read between lines too: the crop's ends rarely fall on a
// sample's line.
struct Prefix {
    std::vector<double> sums{0.0};

    explicit Prefix(const std::vector<double> &lines) {
        for (double line : lines)
            sums.push_back(sums.back() + line);
    }
    double at(double position) const {
        const double last = double(sums.size() - 1);
        position = qBound(0.0, position, last);
        const int whole = qMin(int(position), int(sums.size()) - 2);
        if (whole < 0)
            return 0;
        return sums[whole] + (position - whole) * (sums[whole + 1] - sums[whole]);
    }
    double total() const { return sums.back(); }
};

// The best window; among those within a hundredth of the whole interest of
// it, the one nearest the middle.
int bestOffset(const Prefix &prefix, int scaledLength, int cropLength) {
    const int spare = scaledLength - cropLength;
    const double toSample = double(prefix.sums.size() - 1) / scaledLength;
    std::vector<double> windows(size_t(spare) + 1);
    double best = 0;
    for (int offset = 0; offset <= spare; ++offset) {
        windows[offset] =
            prefix.at((offset + cropLength) * toSample) - prefix.at(offset * toSample);
        best = qMax(best, windows[offset]);
    }
    const double slack = 0.01 * prefix.total();
    int chosen = -1;
    for (int offset = 0; offset <= spare; ++offset) {
        const bool nearer = chosen < 0 || qAbs(offset - spare / 2) < qAbs(chosen - spare / 2);
        if (windows[offset] >= best - slack && nearer)
            chosen = offset;
    }
    return chosen;
}

} // namespace

int smartOffset(const QImage &image, const ResizePlan &plan) {
    if (plan.crop.isNull() || image.isNull() || plan.scaled.isEmpty())
        return 0;
    const bool vertical = plan.crop.width() == plan.scaled.width();
    const int scaledLength = vertical ? plan.scaled.height() : plan.scaled.width();
    const int cropLength = vertical ? plan.crop.height() : plan.crop.width();
    if (cropLength >= scaledLength)
        return 0;
    const Prefix prefix(interestAlong(sampleOf(image), vertical));
    return bestOffset(prefix, scaledLength, cropLength);
}

ResizePlan smartPlaced(const QImage &image, const ResizePlan &plan) {
    if (plan.crop.isNull())
        return plan;
    ResizePlan placed = plan;
    const int offset = smartOffset(image, plan);
    if (plan.crop.width() == plan.scaled.width())
        placed.crop.moveTop(offset);
    else
        placed.crop.moveLeft(offset);
    return placed;
}

} // namespace engine
