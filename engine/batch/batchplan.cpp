#include "batchplan.h"

#include "sizerule.h"

namespace engine {

ResizePlan batchPlan(const QSize &fullSize, const BatchSettings &settings) {
    if (settings.sizeRule == SizeRule::Box)
        return planResize(fullSize, settings.width, settings.height, settings.keepAspect,
                          settings.cutMethod, settings.shrinkOnly, settings.filter);
    ResizePlan plan;
    plan.scaled = ruledSize(fullSize, settings.sizeRule, settings.sizeValue, settings.shrinkOnly);
    return plan;
}

QSize resultSize(const ResizePlan &plan) {
    return plan.crop.isNull() ? plan.scaled : plan.crop.size();
}

} // namespace engine
