#include "systemblock.h"

#include <cstdlib>

namespace engine {

// Large pages need a privilege that users do not have: malloc's, kept by the cache.
void *SystemBlock::allocate(size_t &bytes) {
    return std::malloc(bytes);
}

void SystemBlock::release(void *block, size_t) {
    std::free(block);
}

// The heap gives every large block back to the system when it is freed.
bool SystemBlock::worthKeeping(size_t) {
    return true;
}

size_t SystemBlock::keptSize(size_t bytes) {
    return bytes;
}

bool SystemBlock::resizable(size_t) {
    return false;
}

void *SystemBlock::resize(void *block, size_t &bytes, size_t wanted) {
    return wanted <= bytes ? block : nullptr;
}

// A heap block cannot be cut in two.
void *SystemBlock::split(void *, size_t &, size_t, size_t &) {
    return nullptr;
}

void *SystemBlock::join(Part *, int, size_t &, size_t) {
    return nullptr;
}

} // namespace engine
