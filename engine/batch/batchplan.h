#pragma once

#include "batchsettings.h"
#include "resize.h"

namespace engine {

// The one plan every stage of a batch works from: the decode's size, the
// result and its name. It draws nothing: Random's crop starts at 0 until
// drawRandomOffset() places it.
ResizePlan batchPlan(const QSize &fullSize, const BatchSettings &settings);

// Places Random's crop of the plan by one draw; other plans stay as they are.
// Called once per photo, in list order, so that one seed gives one sequence.
void drawRandomOffset(ResizePlan &plan, const BatchSettings &settings);

// The size of the result the plan makes: the crop, else the whole scaled.
QSize resultSize(const ResizePlan &plan);

// The result of the plan from the decoded photo, or a null image when it would
// be too large. Smart's crop is placed here, on the thread that makes the
// result, by what the photo shows; placed (when given) is the plan with it placed.
QImage batchResult(const QImage &decoded, const ResizePlan &plan, const BatchSettings &settings,
                   ResizePlan *placed = nullptr);

} // namespace engine
