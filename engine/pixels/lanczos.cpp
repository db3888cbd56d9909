#include "lanczos.h"

#include "blockcache.h"
#include "filtertaps.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define LANCZOS_AVX2 1
#endif

namespace engine {

namespace {

// One source row filtered along x into floats, channels interleaved: the
// portable way, used where SSE2 is missing.
template <int Channels> void filterRow(const uchar *row, const FilterTaps &taps, float *out) {
    const float *w = taps.weights.data();
    const int length = int(taps.first.size());
    for (int i = 0; i < length; ++i, w += taps.count) {
        const uchar *p = row + size_t(taps.first[size_t(i)]) * Channels;
        float sum[Channels] = {};
        for (int k = 0; k < taps.count; ++k)
            for (int c = 0; c < Channels; ++c)
                sum[c] += w[k] * float(p[k * Channels + c]);
        for (int c = 0; c < Channels; ++c)
            out[i * Channels + c] = sum[c];
    }
}

#if defined(__SSE2__)
// Four channels, four taps a step: the pixels' bytes are interleaved in pairs
// so that one multiply-add weighs two taps of all four channels at once.
void filterRowFixed(const uchar *row, const FilterTaps &taps, const short *pairs, int padded,
                    float *out, size_t from) {
    const __m128i zero = _mm_setzero_si128();
    const __m128 toFloat = _mm_set1_ps(1.0f / (1 << 14));
    const auto *w = reinterpret_cast<const __m128i *>(pairs) + from * size_t(padded) / 2;
    for (size_t i = from; i < taps.first.size(); ++i) {
        const uchar *p = row + size_t(taps.first[i]) * 4;
        __m128i sum = zero;
        for (int k = 0; k < padded; k += 4, p += 16, w += 2) {
            const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const __m128i s = _mm_shuffle_epi32(px, _MM_SHUFFLE(3, 1, 2, 0)); // p0 p2 p1 p3
            const __m128i t = _mm_unpacklo_epi8(s, _mm_srli_si128(s, 8));
            sum = _mm_add_epi32(sum, _mm_madd_epi16(_mm_unpacklo_epi8(t, zero), w[0]));
            sum = _mm_add_epi32(sum, _mm_madd_epi16(_mm_unpackhi_epi8(t, zero), w[1]));
        }
        _mm_storeu_ps(out + i * 4, _mm_mul_ps(_mm_cvtepi32_ps(sum), toFloat));
    }
}

// One channel, eight taps a step, summed across the register at the end.
void filterGreyFixed(const uchar *row, const FilterTaps &taps, const short *singles, int padded,
                     float *out) {
    const __m128i zero = _mm_setzero_si128();
    const auto *w = reinterpret_cast<const __m128i *>(singles);
    for (size_t i = 0; i < taps.first.size(); ++i) {
        const uchar *p = row + taps.first[i];
        __m128i sum = zero;
        for (int k = 0; k < padded; k += 8, p += 8, ++w) {
            const __m128i px = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(p));
            sum =
                _mm_add_epi32(sum, _mm_madd_epi16(_mm_unpacklo_epi8(px, zero), _mm_loadu_si128(w)));
        }
        sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(1, 0, 3, 2)));
        sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(2, 3, 0, 1)));
        out[i] = float(_mm_cvtsi128_si32(sum)) * (1.0f / (1 << 14));
    }
}

// Sixteen values a step, rounded and saturated to bytes on the way out.
int filterColumnFast(const float *const *rows, const float *weights, int count, int length,
                     uchar *out, int i) {
    for (; i + 16 <= length; i += 16) {
        __m128 a[4] = {_mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps()};
        for (int k = 0; k < count; ++k) {
            const __m128 w = _mm_set1_ps(weights[k]);
            for (int j = 0; j < 4; ++j)
                a[j] = _mm_add_ps(a[j], _mm_mul_ps(w, _mm_loadu_ps(rows[k] + i + 4 * j)));
        }
        const __m128i low = _mm_packs_epi32(_mm_cvtps_epi32(a[0]), _mm_cvtps_epi32(a[1]));
        const __m128i high = _mm_packs_epi32(_mm_cvtps_epi32(a[2]), _mm_cvtps_epi32(a[3]));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_packus_epi16(low, high));
    }
    return i;
}
#endif

#if defined(LANCZOS_AVX2)
// The SSE2 steps for two result pixels at once, one in each half of a register:
// the same sums in the same order, so the same bytes, in half the instructions.
__attribute__((target("avx2"))) size_t filterRowWide(const uchar *row, const FilterTaps &taps,
                                                     const short *pairs, int padded, float *out) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256 toFloat = _mm256_set1_ps(1.0f / (1 << 14));
    const auto *w = reinterpret_cast<const __m128i *>(pairs);
    const size_t steps = size_t(padded) / 2; // 128-bit weights per result pixel
    size_t i = 0;
    for (; i + 2 <= taps.first.size(); i += 2, w += 2 * steps) {
        const uchar *p = row + size_t(taps.first[i]) * 4;
        const uchar *q = row + size_t(taps.first[i + 1]) * 4;
        __m256i sum = zero;
        for (size_t k = 0; k < steps; k += 2, p += 16, q += 16) {
            const __m256i px = _mm256_loadu2_m128i(reinterpret_cast<const __m128i *>(q),
                                                   reinterpret_cast<const __m128i *>(p));
            const __m256i s = _mm256_shuffle_epi32(px, _MM_SHUFFLE(3, 1, 2, 0));
            const __m256i t = _mm256_unpacklo_epi8(s, _mm256_srli_si256(s, 8));
            const __m256i w0 = _mm256_loadu2_m128i(w + steps + k, w + k);
            const __m256i w1 = _mm256_loadu2_m128i(w + steps + k + 1, w + k + 1);
            sum = _mm256_add_epi32(sum, _mm256_madd_epi16(_mm256_unpacklo_epi8(t, zero), w0));
            sum = _mm256_add_epi32(sum, _mm256_madd_epi16(_mm256_unpackhi_epi8(t, zero), w1));
        }
        _mm256_storeu_ps(out + i * 4, _mm256_mul_ps(_mm256_cvtepi32_ps(sum), toFloat));
    }
    return i;
}

// Thirty-two values a step; packing works within halves, the permute restores the order.
__attribute__((target("avx2"))) int filterColumnWide(const float *const *rows, const float *weights,
                                                     int count, int length, uchar *out) {
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    int i = 0;
    for (; i + 32 <= length; i += 32) {
        __m256 a[4] = {_mm256_setzero_ps(), _mm256_setzero_ps(), _mm256_setzero_ps(),
                       _mm256_setzero_ps()};
        for (int k = 0; k < count; ++k) {
            const __m256 w = _mm256_set1_ps(weights[k]);
            for (int j = 0; j < 4; ++j)
                a[j] = _mm256_add_ps(a[j], _mm256_mul_ps(w, _mm256_loadu_ps(rows[k] + i + 8 * j)));
        }
        const __m256i low = _mm256_packs_epi32(_mm256_cvtps_epi32(a[0]), _mm256_cvtps_epi32(a[1]));
        const __m256i high = _mm256_packs_epi32(_mm256_cvtps_epi32(a[2]), _mm256_cvtps_epi32(a[3]));
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(low, high), order);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i), bytes);
    }
    return i;
}
#endif

std::atomic<bool> wideAllowed{true};
std::atomic<bool> vectorAllowed{true};

bool vectorSteps() {
#if defined(__SSE2__)
    return vectorAllowed.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

bool wideSteps() {
#if defined(LANCZOS_AVX2)
    static const bool present = __builtin_cpu_supports("avx2");
    return present && vectorSteps() && wideAllowed.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

uchar toByte(float value) {
    return uchar(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

// The rows filtered along x, weighted and summed along y into bytes.
void filterColumn(const float *const *rows, const float *weights, int count, int length,
                  uchar *out) {
    int i = 0;
#if defined(LANCZOS_AVX2)
    if (wideSteps())
        i = filterColumnWide(rows, weights, count, length, out);
#endif
#if defined(__SSE2__)
    if (vectorSteps())
        i = filterColumnFast(rows, weights, count, length, out, i);
#endif
    for (; i < length; ++i) {
        float sum = 0;
        for (int k = 0; k < count; ++k)
            sum += weights[k] * rows[k][i];
        out[i] = toByte(sum);
    }
}

// Premultiplied colour may not exceed its alpha, which the filter's negative
// lobes would otherwise allow; alpha is the fourth byte of each pixel.
void capByAlpha(uchar *row, int length) {
    for (int i = 0; i + 3 < length; i += 4)
        for (int c = 0; c < 3; ++c)
            row[i + c] = std::min(row[i + c], row[i + 3]);
}

// Source rows filtered along x as the result's rows need them, in a ring that
// holds just the rows one result row reads: their windows only move down.
class RowRing {
  public:
    RowRing(const QImage &source, const FilterTaps &across, int rows)
        : source(source), across(across), rows(rows),
          channels(source.format() == QImage::Format_Grayscale8 ? 1 : 4),
          length(int(across.first.size()) * channels), ring(size_t(rows) * size_t(length)) {
#if defined(__SSE2__)
        if (vectorSteps())
            pairs = channels == 4 ? fixedPairs(across, &padded) : fixedSingles(across, &padded);
#endif
    }

    // Pointers to source rows first .. first + rows - 1, filtered.
    void fetch(int first, const float **out) {
        for (int r = std::max(next, first); r < first + rows; ++r)
            filter(r);
        next = std::max(next, first + rows);
        for (int k = 0; k < rows; ++k)
            out[k] = slot(first + k);
    }
    int rowLength() const {
        return length;
    }

  private:
    float *slot(int row) {
        return ring.data() + size_t(row % rows) * size_t(length);
    }
    void filter(int row);

    const QImage &source;
    const FilterTaps &across;
    const int rows;
    const int channels;
    const int length;
    std::vector<float> ring;
    std::vector<short> pairs; // fixed-point weights: in pairs for colour, single for grey
    int padded = 0;
    std::vector<uchar> lastRow; // the last row with room for reads past its end
    int next = 0;               // the first source row not filtered yet
};

void RowRing::filter(int row) {
    const uchar *pixels = source.constScanLine(row);
    if (pairs.empty()) {
        if (channels == 1)
            filterRow<1>(pixels, across, slot(row));
        else
            filterRow<4>(pixels, across, slot(row));
        return;
    }
#if defined(__SSE2__)
    // A step reads up to seven values past the last tap: within the image's
    // memory except on its last row.
    if (row == source.height() - 1) {
        const size_t bytes = size_t(source.width()) * size_t(channels);
        lastRow.assign(bytes + 16, 0);
        std::memcpy(lastRow.data(), pixels, bytes);
        pixels = lastRow.data();
    }
    if (channels == 1) {
        filterGreyFixed(pixels, across, pairs.data(), padded, slot(row));
        return;
    }
    size_t from = 0;
#if defined(LANCZOS_AVX2)
    if (wideSteps())
        from = filterRowWide(pixels, across, pairs.data(), padded, slot(row));
#endif
    filterRowFixed(pixels, across, pairs.data(), padded, slot(row), from);
#endif
}

// Grayscale8 and the two 32-bit formats are filtered as they are.
QImage workingCopy(const QImage &image) {
    switch (image.format()) {
    case QImage::Format_Grayscale8:
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
    }
}

QImage resample(const QImage &source, const QSize &size, const QRectF &area) {
    QImage result = BlockCache::image(size.width(), size.height(), source.format());
    if (result.isNull())
        return result;
    const FilterTaps across = lanczosTaps(source.width(), area.x(), area.width(), size.width());
    const FilterTaps down = lanczosTaps(source.height(), area.y(), area.height(), size.height());
    RowRing ring(source, across, down.count);
    std::vector<const float *> rows(size_t(down.count));
    const bool premultiplied = source.format() == QImage::Format_ARGB32_Premultiplied;
    for (int y = 0; y < size.height(); ++y) {
        ring.fetch(down.first[size_t(y)], rows.data());
        uchar *out = result.scanLine(y);
        filterColumn(rows.data(), &down.weights[size_t(y) * size_t(down.count)], down.count,
                     ring.rowLength(), out);
        if (premultiplied)
            capByAlpha(out, ring.rowLength());
    }
    return result;
}

} // namespace

void allowWideSteps(bool allowed) {
    wideAllowed.store(allowed, std::memory_order_relaxed);
}

void allowVectorSteps(bool allowed) {
    vectorAllowed.store(allowed, std::memory_order_relaxed);
}

QImage lanczosScaled(const QImage &image, const QSize &size, const QRectF &area) {
    if (image.isNull() || size.isEmpty())
        return QImage();
    const QImage source = workingCopy(image);
    if (source.isNull())
        return QImage();
    try {
        return resample(source, size, area.isNull() ? QRectF(source.rect()) : area);
    } catch (const std::bad_alloc &) {
        return QImage();
    }
}

} // namespace engine
