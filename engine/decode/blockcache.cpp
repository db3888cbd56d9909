#include "blockcache.h"

#include "systemblock.h"

#include <climits>
#include <cstdlib>
#include <limits>
#include <list>
#include <mutex>

namespace engine {

namespace {

// Each large block starts with its capacity, padded so that the caller's part keeps
// malloc's alignment and more.
constexpr size_t headerSize = 64;

struct Cached {
    size_t capacity;
    void *base;
};

struct State {
    std::mutex mutex;
    std::list<Cached> blocks; // least recently given first
    size_t bytes = 0;
#ifdef Q_OS_WIN
    size_t limit = size_t(384) << 20;
#else
    size_t limit = 0;
#endif
};

// Never destroyed: a block given back while the program ends (by an image of another
// static) still finds it, and what it holds then stays reachable until the end.
State &state() {
    static State &instance = *new State;
    return instance;
}

// Sizes rounded up to eight steps per power of two, so that photos of nearly the
// same size share blocks and no block is more than an eighth too large.
size_t rounded(size_t size) {
    size_t step = 1;
    while ((size >> 3) >= step * 2)
        step *= 2;
    return (size + step - 1) / step * step;
}

// The smallest cached block that holds size, however much larger: photos of a batch
// differ in size, and a cached block is already faulted in and held, where a fresh one
// would be faulted in beside it. Called with the mutex held.
void *reuse(State &s, size_t size) {
    auto best = s.blocks.end();
    for (auto it = s.blocks.begin(); it != s.blocks.end(); ++it)
        if (it->capacity >= size && (best == s.blocks.end() || it->capacity < best->capacity))
            best = it;
    if (best == s.blocks.end())
        return nullptr;
    void *base = best->base;
    s.bytes -= best->capacity;
    s.blocks.erase(best);
    return base;
}

void trimTo(State &s, size_t bytes) {
    while (s.bytes > bytes && !s.blocks.empty()) {
        s.bytes -= s.blocks.front().capacity;
        SystemBlock::release(s.blocks.front().base, s.blocks.front().capacity + headerSize);
        s.blocks.pop_front();
    }
}

size_t &capacityOf(void *base) {
    return *static_cast<size_t *>(base);
}

void *baseOf(void *block) {
    return static_cast<unsigned char *>(block) - headerSize;
}

void giveImageBlock(void *block) {
    BlockCache::give(block, capacityOf(baseOf(block)));
}

} // namespace

void *BlockCache::take(size_t size) {
    if (size < largeBlock)
        return std::malloc(size);
    if (size > std::numeric_limits<size_t>::max() / 2)
        return nullptr;
    State &s = state();
    void *base = nullptr;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        base = reuse(s, size);
    }
    if (!base) {
        const size_t capacity = rounded(size);
        if (!(base = SystemBlock::allocate(capacity + headerSize)))
            return nullptr;
        capacityOf(base) = capacity;
    }
    return static_cast<unsigned char *>(base) + headerSize;
}

void BlockCache::give(void *block, size_t size) {
    if (!block || size < largeBlock) {
        std::free(block);
        return;
    }
    void *base = baseOf(block);
    const size_t capacity = capacityOf(base);
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (capacity > s.limit) {
        SystemBlock::release(base, capacity + headerSize);
        return;
    }
    trimTo(s, s.limit - capacity);
    s.blocks.push_back({capacity, base});
    s.bytes += capacity;
}

QImage BlockCache::image(int width, int height, QImage::Format format) {
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (width <= 0 || height <= 0 || depth <= 0 || width > (INT_MAX - 31) / depth)
        return QImage();
    const qsizetype bytesPerLine = (qsizetype(width) * depth + 31) / 32 * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(height);
    if (bytes < largeBlock)
        return QImage(width, height, format);
    auto *pixels = static_cast<uchar *>(take(bytes));
    if (!pixels)
        return QImage();
    return QImage(pixels, width, height, bytesPerLine, format, giveImageBlock, pixels);
}

void BlockCache::release() {
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    trimTo(s, 0);
}

void BlockCache::setLimit(size_t bytes) {
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.limit = bytes;
    trimTo(s, bytes);
}

size_t BlockCache::limit() {
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.limit;
}

size_t BlockCache::cachedBytes() {
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.bytes;
}

} // namespace engine
