#pragma once

#include <QtGlobal>

namespace engine {

// What the photos in flight of a batch, or of an adding, may hold at once by
// default: whole decodes, the decoders' own memory, file bytes, the block
// cache, and a batch's results with their encoders and files. A photo larger
// than it alone still runs, alone.
constexpr qint64 defaultMemoryBudget = qint64(1) << 30;

} // namespace engine
