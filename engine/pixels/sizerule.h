#pragma once

#include <QSize>

namespace engine {

// How a result's size is found: fitted or cut to the width x height box, a
// percentage of the photo's own upright size, or its longer side set to a
// number of pixels. The last two keep the aspect ratio and never cut.
enum class SizeRule { Box, Percent, LongEdge };

// The longest side any result may have.
constexpr int maxResultSide = 32000;

// The whole photo's size under Percent (value in percent) or LongEdge (value
// in pixels). Each side is rounded to the nearest pixel, halves up, as
// ImageMagick's and vips' -resize 50% do, and keeps at least one pixel. A
// percent counts to a hundredth. With shrinkOnly a photo is never scaled up:
// one the rule would enlarge keeps its size. Box gives the source back.
QSize ruledSize(const QSize &source, SizeRule rule, double value, bool shrinkOnly);

bool exceedsSideLimit(const QSize &size);

} // namespace engine
