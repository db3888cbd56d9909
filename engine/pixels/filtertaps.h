#pragma once

#include <vector>

namespace engine {

// What every result pixel of one axis reads: count source pixels from its
// first, with their weights. The count is the same for all, so the inner
// loops have a fixed length; taps past the filter's support weigh nothing.
struct FilterTaps {
    std::vector<int> first;
    std::vector<float> weights; // count per result pixel, summing to 1
    int count = 0;
};

// Lanczos-3 taps for length result pixels showing the source pixels from start
// over span (pixel j's centre lies at j + 0.5). Shrinking widens the kernel by
// the factor; taps beyond the border are left out and the rest renormalised.
FilterTaps lanczosTaps(int sourceLength, double start, double span, int length);

// The taps as 16-bit fixed point (14 fraction bits) for four interleaved
// channels: per result pixel, count rounded up to a multiple of four taps, in
// pairs, each pair repeated for the four channels. Rounded so that every pixel's
// weights sum to exactly one, which keeps a flat image flat.
std::vector<short> fixedPairs(const FilterTaps &taps, int *paddedCount);

// The same for one channel: per result pixel, count rounded up to a multiple of
// eight taps, in order.
std::vector<short> fixedSingles(const FilterTaps &taps, int *paddedCount);

} // namespace engine
