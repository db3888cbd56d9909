#pragma once

#include "batchsettings.h"
#include "resize.h"

namespace engine {

// The one plan every stage of a batch works from: the decode's size, the
// result and its name. Random draws its offset here.
ResizePlan batchPlan(const QSize &fullSize, const BatchSettings &settings);

// The size of the result the plan makes: the crop, else the whole scaled.
QSize resultSize(const ResizePlan &plan);

} // namespace engine
