#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

namespace engine {

// The image resampled to size by a separable Lanczos-3 filter. When shrinking,
// the filter is widened by the factor, so that nothing above the result's
// Nyquist frequency folds back as aliasing; taps beyond the border are left out
// and the rest renormalised, so a flat image stays flat up to its edges.
// area is the part of the image, in its pixels and possibly fractional, that
// the result shows (a reduced JPEG decode rounds its sides up, and its true
// extent is smaller); null means the whole image. Grayscale8 stays Grayscale8,
// an image with alpha comes back as ARGB32_Premultiplied, any other as RGB32.
// Null for an empty image or size, or when memory runs out.
QImage lanczosScaled(const QImage &image, const QSize &size, const QRectF &area = QRectF());

// Where the processor has AVX2, the filter takes its steps two pixels wide, with
// the same bytes as a result; tests turn that off to compare the two.
void allowWideSteps(bool allowed);

// On x86-64 the filter runs in SSE2 (AVX2 where there is), with weights in 16-bit
// fixed point along x, within one level in every channel of the portable float
// code that other processors run; tests turn the vectors off to compare the two.
void allowVectorSteps(bool allowed);

} // namespace engine
