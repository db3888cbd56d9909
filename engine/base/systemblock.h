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
    // A block of allocate(bytes) offered to join; joined tells whether it was taken.
    struct Part {
        void *block;
        size_t bytes;
        bool joined;
    };

    // At least bytes bytes, aligned for any type; null when memory is short. bytes
    // becomes the size mapped, for release and resize.
    static void *allocate(size_t &bytes);
    // Gives back a block of allocate(bytes).
    static void release(void *block, size_t bytes);
    // Whether a block of bytes is worth keeping for the next photo: one of the
    // system's own, faulted in afresh each time, not malloc's, which keeps its own.
    static bool worthKeeping(size_t bytes);
    // The size of a block worth keeping that holds bytes.
    static size_t keptSize(size_t bytes);
    // Whether blocks of bytes can be cut down and joined, so that they need no room
    // to grow.
    static bool resizable(size_t bytes);
    // A block of allocate(bytes) cut down to hold wanted bytes where the system can:
    // the part beyond wanted given back. bytes becomes its new size, for release.
    // Null when it does not hold wanted; the block then stays as it was.
    static void *resize(void *block, size_t &bytes, size_t wanted);
    // The part of a block of allocate(bytes) beyond what holds wanted bytes, split off
    // as a block of allocate(tailBytes) where it is worth keeping on its own, so that
    // its pages serve another request; bytes becomes the first part's size. Null, and
    // the block as it was, where there is no such part.
    static void *split(void *block, size_t &bytes, size_t wanted, size_t &tailBytes);
    // A fresh block of allocate(bytes) that holds wanted bytes, made where the system
    // can of the pages of the parts that fit in it, in their order, so that only the
    // rest is faulted in; the parts taken are gone. Null where it cannot, the parts as
    // they were.
    static void *join(Part *parts, int count, size_t &bytes, size_t wanted);
};

} // namespace engine
