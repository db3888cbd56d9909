#include "filearena.h"

#include "blockcache.h"

#include <algorithm>

namespace engine {

namespace {

constexpr size_t alignment = 64;
// A huge page: the cache maps every large block on its own, of two of them at least.
constexpr size_t leastBlock = size_t(2) << 20;

} // namespace

FileArena::Room FileArena::take(size_t size) {
    const size_t wanted = (size + alignment - 1) / alignment * alignment;
    const std::lock_guard<std::mutex> lock(mutex);
    const std::thread::id thread = std::this_thread::get_id();
    Current *adding = &current[thread];
    std::shared_ptr<void> block = adding->block.lock();
    if (!block || adding->capacity - adding->used < wanted) {
        // The block before, whose rest a smaller file may fill.
        Current &before = previous[thread];
        block = before.block.lock();
        if (block && before.capacity - before.used >= wanted) {
            adding = &before;
        } else {
            const size_t asked = std::max(wanted, leastBlock);
            void *fresh = BlockCache::takeApart(asked);
            if (!fresh)
                return Room();
            block.reset(fresh, [asked](void *given) { BlockCache::giveApart(given, asked); });
            before = *adding;
            *adding =
                Current{block, static_cast<char *>(fresh), 0, BlockCache::capacity(fresh, asked)};
        }
    }
    Room room{block, adding->start + adding->used};
    adding->used += wanted;
    return room;
}

} // namespace engine
