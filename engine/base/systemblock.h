#pragma once

#include <cstddef>

namespace engine {

// The memory behind the block cache's large blocks. On Linux a block of a few
// megabytes is mapped on its own and backed by huge pages where the system offers
// them: the coefficient arrays of a progressive photo and the decoded images are
// otherwise faulted in page by page, a fifth of a batch's time. Elsewhere it is
// malloc's.
class SystemBlock {
  public:
    // At least bytes bytes, aligned for any type; null when memory is short. bytes
    // becomes the size mapped, for release and resize.
    static void *allocate(size_t &bytes);
    // Gives back a block of allocate(bytes).
    static void release(void *block, size_t bytes);
    // Whether a block of bytes is worth keeping for the next photo: one of the
    // system's own, faulted in afresh each time, not malloc's, which keeps its own.
    static bool worthKeeping(size_t bytes);
    // Whether resize can give a block of bytes more pages, so that it needs no room
    // to grow.
    static bool resizable(size_t bytes);
    // A block of allocate(bytes) made to hold wanted bytes, keeping the pages it has
    // where the system can: the part beyond wanted given back, or fresh pages added
    // (the block may then move, its content with it). bytes becomes its new size,
    // for release. Null when it cannot hold wanted; the block then stays as it was.
    static void *resize(void *block, size_t &bytes, size_t wanted);
};

} // namespace engine
