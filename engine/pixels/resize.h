#pragma once

#include "cutmethod.h"
#include "resizeplan.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace engine {

// How the pixels are scaled. Smooth is Qt's smooth scaling, as the window has
// it; Lanczos is a Lanczos-3 filter, sharper and without aliasing.
enum class ResizeFilter { Smooth, Lanczos };

// Qt's size rule, computed here in 64-bit truncating arithmetic so that no
// change of rounding between Qt versions can move a result by a pixel.
QSize scaledSize(const QSize &source, const QSize &target, Qt::AspectRatioMode mode);

// Draws one value from the process-wide generator for Random. With
// shrinkOnly no side is ever scaled up: a source that fits inside the box
// keeps its size, and a larger one follows the usual rule with the scale
// capped at 1 (a crop then takes what the source has on its short side).
// For a crop, Lanczos rounds the scaled side that overhangs the box where
// Smooth truncates it (Qt's rule, the window's): rounded, the crop shows the
// same part of the photo as ImageMagick's and vips' crops do, up to a pixel
// more. The box and the placement of the crop in the spare are the same.
ResizePlan planResize(const QSize &source, int width, int height, bool keepAspect,
                      CutMethod cutMethod, bool shrinkOnly = false,
                      ResizeFilter filter = ResizeFilter::Smooth);

// The crop offset for Random: the whole part of draw / 32767 x spare.
int randomOffset(int draw, int spare);

// The most pixels the scaled whole may have before it is cropped (the
// largest target there is); a thin strip expanded to a box would need more.
constexpr qint64 maxScaledPixels = qint64(32000) * 32000;

// Only a plan without a crop makes the whole: a crop of an enlargement is cut first.
bool exceedsScaleLimit(const ResizePlan &plan);

// The plan's crop is cut from an image of size decoded before it is scaled:
// the plan enlarges it, and the whole would be large, four times the crop and
// more. Lanczos then gives the same pixels up to rounding, Qt's smooth scaling
// pixels near them (its steps start at the part's edge).
bool cropsFirst(const ResizePlan &plan, const QSize &decoded);

// decoded may be smaller than the source the plan was made for (a reduced
// decode); it is scaled with filter to exactly plan.scaled, then cropped, or,
// when the plan crops first, only the crop's part is scaled. A null image for
// an invalid plan or one that exceeds the scale limit.
QImage applyResizePlan(const QImage &decoded, const ResizePlan &plan,
                       ResizeFilter filter = ResizeFilter::Smooth);

// The image at size, by filter; unchanged when it has that size already.
QImage scaledBy(const QImage &image, const QSize &size, ResizeFilter filter);

QImage resizeImage(const QImage &source, int width, int height, bool keepAspect,
                   CutMethod cutMethod);

} // namespace engine
