#pragma once

#include <QImage>
#include <cstddef>

namespace engine {

// Keeps the large blocks of one photo for the next. Windows' heap hands every
// block over about half a megabyte back to the system when it is freed, so without
// it each photo's decode buffers, libjpeg's coefficient arrays and the results are
// faulted in afresh: a third of the Windows build's time. It keeps up to 384 MiB
// there, which the scheduler counts as held: with 192 MiB, half the coefficient
// arrays of a corpus of 24 MP photos were still fresh. On Linux the blocks come from huge
// pages instead (SystemBlock), which are faulted in a few at a time: the cache keeps
// nothing there (its limit is 0). Blocks below largeBlock go straight to malloc and
// free. Any thread may call it.
class BlockCache {
  public:
    static constexpr size_t largeBlock = size_t(256) << 10;

    // A block of at least size bytes, or null when memory is short.
    static void *take(size_t size);
    // Gives back a block of take(size); blocks beyond the limit are freed.
    static void give(void *block, size_t size);
    // An image whose pixels live in a cached block; null when memory is short.
    static QImage image(int width, int height, QImage::Format format);

    // Frees every cached block (the end of a batch); setLimit is for the tests.
    static void release();
    static void setLimit(size_t bytes);
    static size_t limit();
    static size_t cachedBytes();
};

} // namespace engine
