#include "filtertaps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

constexpr double lobes = 3;
constexpr double pi = 3.14159265358979323846;
constexpr int one = 1 << 14;

double sinc(double x) {
    if (x == 0)
        return 1;
    x *= pi;
    return std::sin(x) / x;
}

double lanczos(double x) {
    return std::abs(x) < lobes ? sinc(x) * sinc(x / lobes) : 0;
}

// The weights of one result pixel centred at centre, normalised over the taps
// inside the image. Each tap's kernel value is worked out once, not twice: its sines
// were a percent of a batch's time.
void weigh(double centre, double stretch, int first, int count, float *weights,
           std::vector<double> &values) {
    values.resize(size_t(count));
    double sum = 0;
    for (int k = 0; k < count; ++k)
        sum += values[size_t(k)] = lanczos((first + k + 0.5 - centre) / stretch);
    // Only a sliver of support inside the image: the nearest pixel alone.
    const bool degenerate = std::abs(sum) < 1e-6;
    for (int k = 0; k < count; ++k) {
        const double offset = first + k + 0.5 - centre;
        weights[k] = float(degenerate ? std::abs(offset) <= 0.5 : values[size_t(k)] / sum);
    }
}

// One pixel's weights rounded to fixed point, the rounding error put on the largest.
void roundPixel(const float *weights, int count, short *fixed) {
    int sum = 0, largest = 0;
    for (int k = 0; k < count; ++k) {
        fixed[k] = short(std::lround(weights[k] * one));
        sum += fixed[k];
        largest = std::abs(fixed[k]) > std::abs(fixed[largest]) ? k : largest;
    }
    fixed[largest] = short(fixed[largest] + one - sum);
}

} // namespace

FilterTaps lanczosTaps(int sourceLength, double start, double span, int length) {
    const double scale = span / length; // source pixels per result pixel
    const double stretch = std::max(1.0, scale);
    const double support = lobes * stretch;
    FilterTaps taps;
    taps.count = std::min(sourceLength, int(std::ceil(2 * support)) + 1);
    taps.first.resize(size_t(length));
    taps.weights.resize(size_t(length) * size_t(taps.count));
    std::vector<double> values;
    for (int i = 0; i < length; ++i) {
        const double centre = start + (i + 0.5) * scale;
        const int first = int(std::floor(centre - support + 0.5));
        taps.first[size_t(i)] = std::clamp(first, 0, sourceLength - taps.count);
        weigh(centre, stretch, taps.first[size_t(i)], taps.count,
              &taps.weights[size_t(i) * size_t(taps.count)], values);
    }
    return taps;
}

std::vector<short> fixedPairs(const FilterTaps &taps, int *paddedCount) {
    const int padded = (taps.count + 3) / 4 * 4;
    std::vector<short> pixel(size_t(padded), 0);
    std::vector<short> pairs;
    pairs.reserve(taps.first.size() * size_t(padded) * 4);
    for (size_t i = 0; i < taps.first.size(); ++i) {
        roundPixel(&taps.weights[i * size_t(taps.count)], taps.count, pixel.data());
        for (int k = 0; k < padded; k += 2)
            for (int c = 0; c < 4; ++c)
                pairs.insert(pairs.end(), {pixel[size_t(k)], pixel[size_t(k) + 1]});
    }
    *paddedCount = padded;
    return pairs;
}

std::vector<short> fixedSingles(const FilterTaps &taps, int *paddedCount) {
    const int padded = (taps.count + 7) / 8 * 8;
    std::vector<short> singles(taps.first.size() * size_t(padded), 0);
    for (size_t i = 0; i < taps.first.size(); ++i)
        roundPixel(&taps.weights[i * size_t(taps.count)], taps.count, &singles[i * size_t(padded)]);
    *paddedCount = padded;
    return singles;
}

} // namespace engine
