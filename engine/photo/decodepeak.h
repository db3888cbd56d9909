#pragma once

#include "imagesource.h"
#include "resize.h"

#include <QSize>

namespace engine {

// The most bytes a source's decode holds at once, from its header alone: the
// file read whole, the decoder's own memory (libjpeg's coefficient arrays,
// libheif's planes), the decoded pixels with the copies made of them
// (flattened, converted), and the scaled image with its upright copy. What the
// batch and the adding count against their memory budget.

// loadScaledSource() at scaled (upright).
qint64 scaledDecodePeak(const SourceHeader &header, const QSize &scaled, ResizeFilter filter);
// loadScaledSource() at scaled of a format that decodes straight to decoded (a stored
// size), with a flattened copy when it has alpha.
qint64 reducedDecodePeak(const SourceHeader &header, const QSize &decoded, const QSize &scaled);
// loadSource(): the whole photo, and its upright copy.
qint64 wholeDecodePeak(const SourceHeader &header);
// readRowImage(): a JPEG at one eighth through Qt's reader, the rest whole.
qint64 rowDecodePeak(const SourceHeader &header);

} // namespace engine
