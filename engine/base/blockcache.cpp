#include "blockcache.h"

#include "systemblock.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <limits>
#include <list>
#include <mutex>
#include <vector>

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
    size_t inUse = 0;     // large blocks taken and not given back
    size_t apart = 0;     // the same for files kept waiting, outside mostInUse
    size_t mostInUse = 0; // the most in use at once since the runs open began
    size_t budget = std::numeric_limits<size_t>::max(); // the smallest of the runs open
    int runs = 0;
    size_t fresh = 0; // bytes mapped afresh for blocks worth keeping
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

// What the cache may keep, only while a run is open: its limit where the scheduler
// counts one apart, else what the blocks in use and the files kept by probes (in
// blocks apart or on the heap) leave of the most the blocks held at once, within the
// run's budget. Kept that way, blocks kept for the next photo neither raise the peak
// nor leave the budget: a fresh block first sends the kept ones back.
// Files kept by probes on the heap, outside any block: held as the blocks in use are.
std::atomic<qint64> heldOutside{0};

size_t keepable(const State &s) {
    if (s.runs == 0)
        return 0;
    if (s.limit > 0)
        return s.limit;
    const size_t ceiling = std::min(s.mostInUse, s.budget);
    const size_t held = s.inUse + s.apart + size_t(heldOutside.load());
    return ceiling > held ? ceiling - held : 0;
}

size_t &heldBy(State &s, bool apart) {
    return apart ? s.apart : s.inUse;
}

void count(State &s, size_t capacity, bool apart) {
    heldBy(s, apart) += capacity;
    s.mostInUse = std::max(s.mostInUse, s.inUse);
}

// The smallest cached block that holds size, else the largest: photos of a batch
// differ in size, and a cached block is already faulted in and held, where a fresh one
// would be faulted in beside it. Called with the mutex held.
bool closer(const Cached &block, const Cached &best, size_t size) {
    const bool holds = block.capacity >= size;
    if (holds != (best.capacity >= size))
        return holds;
    return holds ? block.capacity < best.capacity : block.capacity > best.capacity;
}

std::list<Cached>::iterator closest(State &s, size_t size) {
    auto best = s.blocks.end();
    for (auto it = s.blocks.begin(); it != s.blocks.end(); ++it)
        if (best == s.blocks.end() || closer(*it, *best, size))
            best = it;
    return best;
}

size_t &capacityOf(void *base) {
    return *static_cast<size_t *>(base);
}

// The part of a kept block beyond size kept in its place as a block of its own, so
// that its pages, already faulted in, serve the next request instead of fresh ones.
void splitOff(State &s, std::list<Cached>::iterator block, size_t &bytes, size_t size) {
    size_t tailBytes = 0;
    void *tail = SystemBlock::split(block->base, bytes, size + headerSize, tailBytes);
    if (!tail)
        return;
    s.blocks.insert(block, {tailBytes - headerSize, tail});
    s.bytes += tailBytes - headerSize;
}

// Where no kept block holds size: the kept blocks, the largest first, joined into one
// where the system can (Linux), so that their pages serve it and only the rest is
// faulted in afresh.
void *gathered(State &s, size_t size, bool apart) {
    std::vector<std::list<Cached>::iterator> kept;
    for (auto it = s.blocks.begin(); it != s.blocks.end(); ++it)
        kept.push_back(it);
    std::sort(kept.begin(), kept.end(), [](auto a, auto b) { return a->capacity > b->capacity; });
    std::vector<SystemBlock::Part> parts;
    for (const auto &it : kept)
        parts.push_back({it->base, it->capacity + headerSize, false});
    size_t bytes = 0, moved = 0;
    void *base = SystemBlock::join(parts.data(), int(parts.size()), bytes, size + headerSize);
    if (!base)
        return nullptr;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i].joined)
            continue;
        moved += parts[i].bytes;
        s.bytes -= kept[i]->capacity;
        s.blocks.erase(kept[i]);
    }
    s.fresh += bytes - moved;
    capacityOf(base) = bytes - headerSize;
    count(s, bytes - headerSize, apart);
    return base;
}

// That block made to size where the system can (Linux): the part beyond it kept on its
// own or given back, so that what is held is what the photo asks for; several joined
// where none holds it.
void *reuse(State &s, size_t size, bool apart) {
    const auto best = closest(s, size);
    if (best == s.blocks.end())
        return nullptr;
    if (best->capacity < size)
        return gathered(s, size, apart);
    size_t bytes = best->capacity + headerSize;
    splitOff(s, best, bytes, size);
    void *base = SystemBlock::resize(best->base, bytes, size + headerSize);
    if (!base)
        return nullptr;
    s.bytes -= best->capacity;
    s.blocks.erase(best);
    *static_cast<size_t *>(base) = bytes - headerSize;
    count(s, bytes - headerSize, apart);
    return base;
}

void trimTo(State &s, size_t bytes) {
    while (s.bytes > bytes && !s.blocks.empty()) {
        s.bytes -= s.blocks.front().capacity;
        SystemBlock::release(s.blocks.front().base, s.blocks.front().capacity + headerSize);
        s.blocks.pop_front();
    }
}

void *baseOf(void *block) {
    return static_cast<unsigned char *>(block) - headerSize;
}

// A block mapped afresh, already counted as in use with capacity.
void *fromSystem(State &s, size_t capacity, bool apart) {
    size_t bytes = capacity + headerSize;
    void *base = SystemBlock::allocate(bytes);
    std::lock_guard<std::mutex> lock(s.mutex);
    heldBy(s, apart) -= capacity;
    if (!base)
        return nullptr;
    count(s, bytes - headerSize, apart);
    if (SystemBlock::worthKeeping(bytes))
        s.fresh += bytes;
    capacityOf(base) = bytes - headerSize;
    return static_cast<unsigned char *>(base) + headerSize;
}

void *taken(size_t size, bool apart) {
    if (size < BlockCache::largeBlock)
        return std::malloc(size);
    if (size > std::numeric_limits<size_t>::max() / 2)
        return nullptr;
    // As large as a block worth keeping: the heap maps one of a few megabytes afresh
    // each time, a file's bytes and the results among them.
    size = SystemBlock::keptSize(size + headerSize) - headerSize;
    // Where blocks cannot be resized, they are rounded up so as to serve the next size.
    const size_t capacity = SystemBlock::resizable(size + headerSize) ? size : rounded(size);
    State &s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        void *base =
            SystemBlock::worthKeeping(capacity + headerSize) ? reuse(s, size, apart) : nullptr;
        if (!base)
            count(s, capacity, apart); // before it is mapped, so that the kept blocks make room
        trimTo(s, keepable(s));
        if (base)
            return static_cast<unsigned char *>(base) + headerSize;
    }
    return fromSystem(s, capacity, apart);
}

void given(void *block, size_t size, bool apart) {
    if (!block || size < BlockCache::largeBlock) {
        std::free(block);
        return;
    }
    void *base = baseOf(block);
    const size_t capacity = capacityOf(base);
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    heldBy(s, apart) -= capacity;
    const size_t room = keepable(s);
    if (capacity > room || !SystemBlock::worthKeeping(capacity + headerSize)) {
        SystemBlock::release(base, capacity + headerSize);
        return;
    }
    trimTo(s, room - capacity);
    s.blocks.push_back({capacity, base});
    s.bytes += capacity;
}

void giveImageBlock(void *block) {
    BlockCache::give(block, capacityOf(baseOf(block)));
}

} // namespace

void *BlockCache::take(size_t size) {
    return taken(size, false);
}

void BlockCache::give(void *block, size_t size) {
    given(block, size, false);
}

void *BlockCache::takeApart(size_t size) {
    return taken(size, true);
}

void BlockCache::giveApart(void *block, size_t size) {
    given(block, size, true);
}

size_t BlockCache::capacity(void *block, size_t size) {
    return size < largeBlock ? size : capacityOf(baseOf(block));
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

void BlockCache::openRun(size_t budget) {
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.runs++ == 0) {
        s.mostInUse = s.inUse;
        s.budget = std::numeric_limits<size_t>::max();
    }
    if (budget > 0)
        s.budget = std::min(s.budget, budget);
}

void BlockCache::closeRun() {
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.runs > 0 && --s.runs == 0)
        trimTo(s, 0);
}

size_t BlockCache::inUseBytes() {
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.inUse;
}

void BlockCache::countOutside(qint64 delta) {
    heldOutside += delta;
}

qint64 BlockCache::outsideBytes() {
    return heldOutside.load();
}

size_t BlockCache::apartBytes() {
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.apart;
}

size_t BlockCache::freshBytes() {
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.fresh;
}

size_t BlockCache::cachedBytes() {
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.bytes;
}

} // namespace engine
