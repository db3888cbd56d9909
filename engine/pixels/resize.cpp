#include "resize.h"

#include "blockcache.h"
#include "lanczos.h"
#include "randomsource.h"
#include "smartcrop.h"

#include <QColorSpace>
#include <QtGlobal>
#include <QtMath>

#include <cstring>

#include <limits>

namespace engine {

namespace {

int clampToInt(qint64 value) {
    return int(qBound(qint64(0), value, qint64(std::numeric_limits<int>::max())));
}

// Where the crop of an expanded image starts on its spare axis.
int cropOffset(CutMethod cutMethod, int spare) {
    switch (cutMethod) {
    case CutMethod::Middle:
    case CutMethod::Smart:
        return spare / 2;
    case CutMethod::End:
        return spare;
    case CutMethod::Random:
        return randomOffset(drawRandom(), spare);
    case CutMethod::Without:
    case CutMethod::Begin:
        break;
    }
    return 0;
}

// Up to this many pixels an enlarged whole is made and cut, as it always was.
constexpr qint64 largeWhole = 4'000'000;

bool grows(const QSize &scaled, const QSize &source) {
    return scaled.width() > source.width() || scaled.height() > source.height();
}

// The covering size with the exact scale of the box's binding side, the other
// side rounded to the nearest pixel; never short of the box.
QSize roundedCover(const QSize &source, const QSize &box) {
    const qint64 sw = source.width(), sh = source.height();
    const qint64 tw = box.width(), th = box.height();
    if (sw == 0 || sh == 0)
        return box;
    if (th * sw >= tw * sh)
        return QSize(clampToInt((2 * th * sw + sh) / (2 * sh)), box.height());
    return QSize(box.width(), clampToInt((2 * tw * sh + sw) / (2 * sw)));
}

ResizePlan planCrop(const QSize &source, int width, int height, CutMethod cutMethod,
                    bool shrinkOnly, ResizeFilter filter) {
    ResizePlan plan;
    const QSize box(width, height);
    plan.scaled = filter == ResizeFilter::Lanczos
                      ? roundedCover(source, box)
                      : scaledSize(source, box, Qt::KeepAspectRatioByExpanding);
    // Unscaled, the source is shorter than the box on at least one side, which
    // it keeps whole; the crop is taken along the other.
    if (shrinkOnly && grows(plan.scaled, source)) {
        plan.scaled = source;
        width = qMin(width, source.width());
        height = qMin(height, source.height());
    }
    const bool vertical = plan.scaled.width() == width;
    const int spare = vertical ? plan.scaled.height() - height : plan.scaled.width() - width;
    const int offset = cropOffset(cutMethod, spare);
    plan.crop = vertical ? QRect(0, offset, width, height) : QRect(offset, 0, width, height);
    return plan;
}

} // namespace

QSize scaledSize(const QSize &source, const QSize &target, Qt::AspectRatioMode mode) {
    if (mode == Qt::IgnoreAspectRatio || source.width() == 0 || source.height() == 0)
        return target;
    const qint64 sw = source.width(), sh = source.height();
    const qint64 tw = target.width(), th = target.height();
    const qint64 rw = th * sw / sh;
    const bool useHeight = mode == Qt::KeepAspectRatio ? rw <= tw : rw >= tw;
    if (useHeight)
        return QSize(clampToInt(rw), target.height());
    return QSize(target.width(), clampToInt(tw * sh / sw));
}

ResizePlan planResize(const QSize &source, int width, int height, bool keepAspect,
                      CutMethod cutMethod, bool shrinkOnly, ResizeFilter filter) {
    if (cutMethod != CutMethod::Without)
        return planCrop(source, width, height, cutMethod, shrinkOnly, filter);
    ResizePlan plan;
    const QSize box(width, height);
    if (!keepAspect) {
        // Stretched, each side has a scale of its own; each is capped alone.
        plan.scaled = shrinkOnly ? box.boundedTo(source) : box;
        return plan;
    }
    if (shrinkOnly && source.boundedTo(box) == source) {
        plan.scaled = source;
        return plan;
    }
    // Like QImage::scaled, a side that rounds to nothing keeps one pixel.
    const QSize fitted = scaledSize(source, box, Qt::KeepAspectRatio);
    plan.scaled = QSize(qMax(fitted.width(), 1), qMax(fitted.height(), 1));
    return plan;
}

int randomOffset(int draw, int spare) {
    return int(draw / 32767.0 * spare);
}

bool exceedsScaleLimit(const ResizePlan &plan) {
    return plan.crop.isNull() &&
           qint64(plan.scaled.width()) * plan.scaled.height() > maxScaledPixels;
}

bool cropsFirst(const ResizePlan &plan, const QSize &decoded) {
    const qint64 whole = qint64(plan.scaled.width()) * plan.scaled.height();
    const qint64 crop = qint64(plan.crop.width()) * plan.crop.height();
    return !plan.crop.isNull() && grows(plan.scaled, decoded) && whole > 4 * crop &&
           whole > largeWhole;
}

QImage scaledBy(const QImage &image, const QSize &size, ResizeFilter filter) {
    if (image.size() == size)
        return image;
    if (filter == ResizeFilter::Lanczos)
        return lanczosScaled(image, size);
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The crop in a block of the cache, where Windows' heap would fault a fresh block in for
// every photo. Qt's own copy for what it cannot take: a crop reaching outside the image,
// or pixels narrower than a byte.
QImage croppedFrom(const QImage &image, const QRect &crop) {
    const int depth = image.depth();
    if (!image.rect().contains(crop) || depth % 8 != 0 || image.colorCount() > 0)
        return image.copy(crop);
    QImage cropped = BlockCache::image(crop.width(), crop.height(), image.format());
    if (cropped.isNull())
        return image.copy(crop);
    const qsizetype left = qsizetype(crop.x()) * depth / 8,
                    row = qsizetype(crop.width()) * depth / 8;
    for (int y = 0; y < crop.height(); ++y)
        std::memcpy(cropped.scanLine(y), image.constScanLine(crop.y() + y) + left, size_t(row));
    cropped.setDotsPerMeterX(image.dotsPerMeterX());
    cropped.setDotsPerMeterY(image.dotsPerMeterY());
    cropped.setColorSpace(image.colorSpace());
    for (const QString &key : image.textKeys())
        cropped.setText(key, image.text(key));
    return cropped;
}

namespace {

// The crop's part of the decoded image, in its pixels.
QRectF sourceArea(const QSize &decoded, const ResizePlan &plan) {
    const double x = double(decoded.width()) / plan.scaled.width();
    const double y = double(decoded.height()) / plan.scaled.height();
    const QRect &crop = plan.crop;
    return QRectF(crop.x() * x, crop.y() * y, crop.width() * x, crop.height() * y);
}

// Qt's scaling takes no fractional area: the whole pixels around it, one more
// on every side for the filter, are scaled at the plan's scale and then cut.
QImage smoothCropFirst(const QImage &decoded, const ResizePlan &plan) {
    const QRectF area = sourceArea(decoded.size(), plan);
    const QRect region = area.toAlignedRect().adjusted(-1, -1, 1, 1) & decoded.rect();
    const double x = double(plan.scaled.width()) / decoded.width();
    const double y = double(plan.scaled.height()) / decoded.height();
    const QPoint origin(qFloor(region.x() * x), qFloor(region.y() * y));
    const QSize size(qCeil((region.x() + region.width()) * x) - origin.x(),
                     qCeil((region.y() + region.height()) * y) - origin.y());
    const QImage scaled =
        decoded.copy(region).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return scaled;
    return croppedFrom(scaled, plan.crop.translated(-origin) & scaled.rect());
}

// An enlarging crop is cut from the decoded image before it is scaled: the
// whole would hold the square of the scale times the photo, and show no more.
QImage cropFirst(const QImage &decoded, const ResizePlan &plan, ResizeFilter filter) {
    if (filter == ResizeFilter::Lanczos)
        return lanczosScaled(decoded, plan.crop.size(), sourceArea(decoded.size(), plan));
    return smoothCropFirst(decoded, plan);
}

} // namespace

QImage applyResizePlan(const QImage &decoded, const ResizePlan &plan, ResizeFilter filter) {
    if (decoded.isNull() || plan.scaled.isEmpty() || exceedsScaleLimit(plan))
        return QImage();
    if (cropsFirst(plan, decoded.size()))
        return cropFirst(decoded, plan, filter);
    const QImage scaled = scaledBy(decoded, plan.scaled, filter);
    if (plan.crop.isNull() || scaled.isNull())
        return scaled;
    return croppedFrom(scaled, plan.crop);
}

QImage resizeImage(const QImage &source, int width, int height, bool keepAspect,
                   CutMethod cutMethod) {
    if (source.isNull())
        return QImage();
    const ResizePlan plan = planResize(source.size(), width, height, keepAspect, cutMethod);
    const bool smart = cutMethod == CutMethod::Smart && !plan.crop.isNull();
    return applyResizePlan(source, smart ? smartPlaced(source, plan) : plan);
}

} // namespace engine
