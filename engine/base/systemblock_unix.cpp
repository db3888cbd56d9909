#include "systemblock.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {

namespace {

#ifdef MADV_HUGEPAGE
constexpr size_t hugePage = size_t(2) << 20;
#else
constexpr size_t hugePage = 0;
#endif

// Blocks smaller than two huge pages stay with malloc, which reuses them.
bool mappedOnItsOwn(size_t bytes) {
    return hugePage != 0 && bytes >= 2 * hugePage;
}

// In the system's pages, so that the tail given back starts on one.
size_t pageRounded(size_t bytes) {
    static const size_t page = size_t(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

// A mapped block's length: whole huge pages, since the part of one beyond a mapping's
// end is faulted in 4 KiB at a time.
size_t mappedLength(size_t bytes) {
    if (hugePage == 0)
        return pageRounded(bytes);
    return pageRounded((bytes + hugePage - 1) / hugePage * hugePage);
}

// A mapping that starts on a huge page, so that every whole huge page of it can be
// one: a huge page more is reserved and what lies outside is given back at once.
void *hugeAligned(size_t length) {
    const size_t reserved = length + hugePage;
    void *area =
        mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(area);
    const uintptr_t aligned = (start + hugePage - 1) / hugePage * hugePage;
    if (aligned > start)
        munmap(area, aligned - start);
    const uintptr_t end = start + reserved, used = aligned + length;
    if (end > used)
        munmap(reinterpret_cast<void *>(used), end - used);
    return reinterpret_cast<void *>(aligned);
}

} // namespace

void *SystemBlock::allocate(size_t &bytes) {
    if (!mappedOnItsOwn(bytes))
        return std::malloc(bytes);
    const size_t length = bytes = mappedLength(bytes);
    void *block = hugeAligned(length);
#ifdef MADV_HUGEPAGE
    // Only a hint: without huge pages the block is mapped all the same.
    if (block)
        madvise(block, length, MADV_HUGEPAGE);
#endif
    return block;
}

void SystemBlock::release(void *block, size_t bytes) {
    if (!block)
        return;
    if (!mappedOnItsOwn(bytes))
        std::free(block);
    else
        munmap(block, mappedLength(bytes));
}

bool SystemBlock::worthKeeping(size_t bytes) {
    return mappedOnItsOwn(bytes);
}

size_t SystemBlock::keptSize(size_t bytes) {
    return hugePage == 0 ? bytes : std::max(bytes, 2 * hugePage);
}

bool SystemBlock::resizable(size_t bytes) {
    return mappedOnItsOwn(bytes);
}

void *SystemBlock::resize(void *block, size_t &bytes, size_t wanted) {
    if (!mappedOnItsOwn(bytes) || !mappedOnItsOwn(wanted))
        return wanted <= bytes ? block : nullptr;
    const size_t target = mappedLength(wanted);
    const size_t length = mappedLength(bytes);
    if (target < length)
        munmap(static_cast<unsigned char *>(block) + target, length - target);
    else if (target > length)
        return nullptr;
    bytes = target;
    return block;
}

void *SystemBlock::split(void *block, size_t &bytes, size_t wanted, size_t &tailBytes) {
    if (!mappedOnItsOwn(bytes) || !mappedOnItsOwn(wanted))
        return nullptr;
    const size_t target = mappedLength(wanted);
    const size_t length = mappedLength(bytes);
    if (length < target || !mappedOnItsOwn(length - target))
        return nullptr;
    bytes = target;
    tailBytes = length - target;
    return static_cast<unsigned char *>(block) + target;
}

void *SystemBlock::join(Part *parts, int count, size_t &bytes, size_t wanted) {
#if defined(MREMAP_FIXED) && defined(MADV_HUGEPAGE)
    if (!mappedOnItsOwn(wanted))
        return nullptr;
    const size_t target = mappedLength(wanted);
    auto *area = static_cast<unsigned char *>(hugeAligned(target));
    if (!area)
        return nullptr;
    size_t filled = 0;
    for (int i = 0; i < count; ++i) {
        const size_t length = mappedLength(parts[i].bytes);
        parts[i].joined = filled + length <= target &&
                          mremap(parts[i].block, length, length, MREMAP_MAYMOVE | MREMAP_FIXED,
                                 area + filled) != MAP_FAILED;
        filled += parts[i].joined ? length : 0;
    }
    madvise(area, target, MADV_HUGEPAGE);
    bytes = target;
    return area;
#else
    (void)parts, (void)count, (void)bytes, (void)wanted;
    return nullptr;
#endif
}

} // namespace engine
