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
    // At least bytes bytes, aligned for any type; null when memory is short.
    static void *allocate(size_t bytes);
    // Gives back a block of allocate(bytes).
    static void release(void *block, size_t bytes);
};

} // namespace engine
