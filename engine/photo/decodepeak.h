#pragma once

#include "imagesource.h"
#include "memorybudget.h"
#include "resize.h"

#include <QSize>

namespace engine {

// The most bytes a source's decode holds at once, from its header alone, as its
// format counts it (ReadFormat::peakBytes, made of memorybudget.h's parts). What
// the batch and the adding count against their memory budget.

// loadScaledSource() at scaled (upright).
qint64 scaledDecodePeak(const SourceHeader &header, const QSize &scaled, ResizeFilter filter);
// readRowImage(): the row its format decodes.
qint64 rowDecodePeak(const SourceHeader &header);

} // namespace engine
