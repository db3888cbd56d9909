#include "systemblock.h"

#include <cstdlib>

namespace engine {

// Large pages need a privilege that users do not have: malloc's, kept by the cache.
void *SystemBlock::allocate(size_t bytes) {
    return std::malloc(bytes);
}

void SystemBlock::release(void *block, size_t) {
    std::free(block);
}

} // namespace engine
