#pragma once

#include "batchsettings.h"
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
// own shape covering them all.
QSize decodeSize(const QList<ResizePlan> &plans, const QSize &fullSize);

// What a photo's results hold beyond its decode's peak, which counts one result:
// with several, every size's image and its crop, and every encoded file, at once;
// a padded result's canvas in any case.
qint64 resultsBytes(const QList<ResizePlan> &plans, const QList<BatchSettings> &sized, int formats);

} // namespace engine
