#pragma once

#include <QImage>
#include <cstddef>

namespace engine {

// Keeps the large blocks of one photo for the next while a run is open (openRun to
// closeRun), so that decode buffers, libjpeg's coefficient arrays and the results are
// not mapped and faulted in afresh for every photo: the system zeroes every fresh
// page, a sixth of a Linux batch's time, and Windows' heap hands every block over
// about half a megabyte back to the system when it is freed. On Windows it keeps up
// to its limit, 384 MiB, which the scheduler counts as held apart: with 192 MiB, half
// the coefficient arrays of a corpus of 24 MP photos were still fresh. Where the
// limit is 0 (Linux) it keeps what the blocks in use leave of the most they held at
// once in the run, within the run's budget: the budget's own bytes, never more than
// the photos held, and a fresh block first gives kept ones back. On Linux every large
// block is one SystemBlock maps on its own, of 4 MiB at least (the heap would map a
// file's bytes or a result afresh each time); what a kept block has beyond a request
// is kept apart, and kept blocks are joined for one that none holds. Blocks below
// largeBlock go straight to malloc and free. Any thread may call it.
class BlockCache {
  public:
    static constexpr size_t largeBlock = size_t(256) << 10;

    // A block of at least size bytes, or null when memory is short.
    static void *take(size_t size);
    // Gives back a block of take(size); blocks beyond the limit are freed.
    static void give(void *block, size_t size);
    // What a block of take(size) holds, all of it the caller's: size or more.
    static size_t capacity(void *block, size_t size);
    // The same for the files probes keep waiting for their decodes (filearena.h):
    // held as the blocks in use are, but apart from the most those held at once, as
    // files on the heap are, so that the blocks kept beside them stay within that most.
    static void *takeApart(size_t size);
    static void giveApart(void *block, size_t size);
    // An image whose pixels live in a cached block; null when memory is short.
    static QImage image(int width, int height, QImage::Format format);

    // A run keeps blocks from openRun to its closeRun, within budget bytes (0: none);
    // runs may overlap, and the last to close frees every cached block. Outside
    // them every block goes back at once: a window holds nothing between runs.
    static void openRun(size_t budget);
    static void closeRun();

    // Frees every cached block; setLimit and the counts are for the tests.
    static void release();
    static void setLimit(size_t bytes);
    static size_t limit();
    static size_t cachedBytes();
    static size_t inUseBytes(); // large blocks taken and not given back
    static size_t apartBytes(); // the same, taken apart
    // Bytes held outside any block that count as held (files kept on the heap).
    static void countOutside(qint64 delta);
    static qint64 outsideBytes();
    static size_t freshBytes(); // mapped afresh, ever, for blocks worth keeping
};

} // namespace engine
