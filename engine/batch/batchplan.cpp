#include "batchplan.h"

#include "sizerule.h"
#include "smartcrop.h"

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

QImage batchResult(const QImage &decoded, const ResizePlan &plan, const BatchSettings &settings) {
    if (exceedsSideLimit(resultSize(plan)))
        return QImage();
    const bool smart = settings.cutMethod == CutMethod::Smart && !plan.crop.isNull();
    if (!smart || decoded.isNull() || exceedsScaleLimit(plan))
        return applyResizePlan(decoded, plan, settings.filter);
    // Looked at once scaled: fewer pixels than the decode, and exactly those kept.
    const QImage whole = scaledBy(decoded, plan.scaled, settings.filter);
    return applyResizePlan(whole, smartPlaced(whole, plan), settings.filter);
}

} // namespace engine
