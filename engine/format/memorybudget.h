#pragma once

#include "keptshare.h"
#include "sourceheader.h"

#include <QList>
#include <QSize>
#include <QtGlobal>

namespace engine {

// What the photos in flight of a batch, or of an adding, may hold at once by
// default: whole decodes, the decoders' own memory, file bytes, the block
// cache, and a batch's results with their encoders and files. A photo larger
// than it alone still runs, alone.
constexpr qint64 defaultMemoryBudget = qint64(1) << 30;

// How a run's budget is split: the part the files kept by their probes may hold
// (kept, the run's KeptShare) is taken off first; what is left is the photos'
// in flight, of which the scheduler keeps apart what the block cache may keep
// between them (OrderedWork::setBudget). A photo's results share what its decode
// leaves (resultsShare).
qint64 photosBudget(qint64 budget, const KeptShare &kept);

// The bytes of every cost together.
qint64 totalBytes(const QList<qint64> &costs);
// What a photo's size jobs may hold at once beside its decode: all of them
// when they fit in the budget with it, else as many as fit in turn, and at
// least the largest.
qint64 resultsShare(const QList<qint64> &costs, qint64 decode, qint64 budget);

// How a decode's peak is added up, from its header alone: the file read whole,
// the decoder's own memory (libjpeg's coefficient arrays, libheif's planes), the
// decoded pixels with the copies made of them (flattened, converted), and the
// scaled image with its upright copy. Each format's peakBytes() is made of these;
// a header with a problem holds nothing.

// The bytes of an image of size at depth bytes a pixel; none for an invalid size.
qint64 pixelBytes(const QSize &size, int depth = 4);
// The file and the decoder's own memory, while it decodes.
qint64 readingBytes(const SourceHeader &header);
// A whole decode by libheif or Qt's reader, with the copies its pixels go through
// before they are scaled: flattened onto white, or converted to RGB32.
qint64 wholeDecodedBytes(const SourceHeader &header);
// Decoded to decoded (bytes), then scaled to scaled (upright) and turned.
qint64 scaledPeak(const SourceHeader &header, qint64 decoded, const QSize &scaled);
// Decoded whole by libheif or Qt's reader, and its upright copy.
qint64 wholeDecodePeak(const SourceHeader &header);
// Decoded straight to decoded (a stored size), with a flattened copy when it has
// alpha, then scaled to scaled.
qint64 reducedDecodePeak(const SourceHeader &header, const QSize &decoded, const QSize &scaled);

} // namespace engine
