#include "batchplan.h"

#include "randomsource.h"
#include "sizerule.h"
#include "smartcrop.h"

#include <QPainter>

namespace engine {

ResizePlan batchPlan(const QSize &fullSize, const BatchSettings &settings) {
    if (settings.sizeRule == SizeRule::Box) {
        // Random crops as Begin does until its offset is drawn.
        const CutMethod cut =
            settings.cutMethod == CutMethod::Random ? CutMethod::Begin : settings.cutMethod;
        return planResize(fullSize, settings.width, settings.height, settings.keepAspect, cut,
                          settings.shrinkOnly, settings.filter);
    }
    ResizePlan plan;
    plan.scaled = ruledSize(fullSize, settings.sizeRule, settings.sizeValue, settings.shrinkOnly);
    return plan;
}

// The crop spans the scaled width when it is cut top to bottom (planResize's rule).
void drawRandomOffset(ResizePlan &plan, const BatchSettings &settings) {
    if (settings.sizeRule != SizeRule::Box || settings.cutMethod != CutMethod::Random)
        return;
    const bool vertical = plan.scaled.width() == plan.crop.width();
    const int spare = vertical ? plan.scaled.height() - plan.crop.height()
                               : plan.scaled.width() - plan.crop.width();
    const int offset = randomOffset(drawRandom(), spare);
    plan.crop.moveTo(vertical ? QPoint(0, offset) : QPoint(offset, 0));
}

QSize resultSize(const ResizePlan &plan) {
    return plan.crop.isNull() ? plan.scaled : plan.crop.size();
}

namespace {

// The canvas a padded result is drawn on: alpha for transparent margins or a
// transparent photo, which the encoders of formats with transparency keep.
QImage canvasFor(const QImage &result, const QSize &box, const QColor &color) {
    if (color.alpha() < 255)
        return QImage(box, QImage::Format_RGBA8888);
    return QImage(box, result.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                : QImage::Format_RGB32);
}

// The result centred on the box filled with color. The photo's own pixels,
// transparent ones too, replace the canvas's: a coloured margin stays opaque
// around them.
QImage padded(const QImage &result, const QSize &box, const QColor &color) {
    if (result.isNull() || result.size() == box)
        return result;
    QImage canvas = canvasFor(result, box, color);
    if (canvas.isNull())
        return canvas;
    canvas.fill(color);
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(
        QPoint((box.width() - result.width()) / 2, (box.height() - result.height()) / 2), result);
    return canvas;
}

QImage unpadded(const QImage &decoded, const ResizePlan &plan, const BatchSettings &settings,
                ResizePlan *placed) {
    *placed = plan;
    if (exceedsSideLimit(resultSize(plan)))
        return QImage();
    const bool smart = settings.cutMethod == CutMethod::Smart && !plan.crop.isNull();
    if (!smart || decoded.isNull() || exceedsScaleLimit(plan))
        return applyResizePlan(decoded, plan, settings.filter);
    // An enlargement shows nothing the decode does not: it is looked at as it is.
    if (cropsFirst(plan, decoded.size())) {
        *placed = smartPlaced(decoded, plan);
        return applyResizePlan(decoded, *placed, settings.filter);
    }
    // Looked at once scaled: fewer pixels than the decode, and exactly those kept.
    const QImage whole = scaledBy(decoded, plan.scaled, settings.filter);
    *placed = smartPlaced(whole, plan);
    return applyResizePlan(whole, *placed, settings.filter);
}

} // namespace

QImage batchResult(const QImage &decoded, const ResizePlan &plan, const BatchSettings &settings,
                   ResizePlan *placed) {
    ResizePlan own;
    const QImage result = unpadded(decoded, plan, settings, placed ? placed : &own);
    if (!settings.pad.isValid() || settings.sizeRule != SizeRule::Box)
        return result;
    return padded(result, QSize(settings.width, settings.height), settings.pad);
}

} // namespace engine
