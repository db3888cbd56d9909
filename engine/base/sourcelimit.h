#pragma once

#include <QtGlobal>

namespace engine {

// The most pixels a source may claim; a larger claim is refused before any
// decoding. Room for the largest camera photos (about 150 megapixels).
constexpr qint64 maxSourcePixels = 250'000'000;

// Qt refuses images above 128 MB by default; raise the limit once, for every
// reader of the process, to what maxSourcePixels needs. Part of initialise().
void raiseAllocationLimit();

} // namespace engine
