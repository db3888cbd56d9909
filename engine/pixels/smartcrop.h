#pragma once

#include "resizeplan.h"

#include <QImage>

namespace engine {

// Where along its spare axis a crop shows the most of what draws the eye:
// edges, colour and skin, on a small copy of image (the whole photo at any
// scale, a reduced decode say). Plain or blurred parts count for nothing, so
// a photo without a subject keeps the middle, as do near ties. The offset is
// in plan.scaled pixels; the same photo always gives the same one.
int smartOffset(const QImage &image, const ResizePlan &plan);

// The plan with its crop moved to smartOffset; a plan without a spare axis
// comes back as it is.
ResizePlan smartPlaced(const QImage &image, const ResizePlan &plan);

} // namespace engine
