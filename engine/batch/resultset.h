#pragma once

#include "batchsettings.h"
#include "memorybudget.h"
#include "resize.h"

#include <QList>
#include <QSize>

namespace engine {

// A photo's results are every size in every format, in that order; one
// decode makes them all.

// The settings of each size, with its own width, height or rule value; the
// settings themselves when they name one size.
QList<BatchSettings> sizeSettings(const BatchSettings &settings);

// The formats each size is written in, in order.
QList<OutputFormat> resultFormats(const BatchSettings &settings);

// The size the photo is decoded at for plans: the largest scaled size when it
// covers the others (so one result decodes as it always did), else the photo's
// own shape covering them all. A crop that enlarges counts as the photo itself.
QSize decodeSize(const QList<ResizePlan> &plans, const QSize &fullSize);

// The most one size's job holds beside the decode it is made from (of size
// decoded): the images it makes, and each format's encoder with its file; for
// a photo with a gain map that a format carries, the gain map's too.
qint64 sizeBytes(const ResizePlan &plan, const BatchSettings &size,
                 const QList<OutputFormat> &formats, const QSize &decoded, bool gainMap = false);

// sizeBytes() of every size's plan.
QList<qint64> sizesBytes(const QList<ResizePlan> &plans, const QList<BatchSettings> &sized,
                         const QList<OutputFormat> &formats, const QSize &decoded,
                         bool gainMap = false);
} // namespace engine
