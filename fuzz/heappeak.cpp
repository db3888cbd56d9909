/*
 * Tracks the heap's high-water mark through a hook that runs on each allocation and raises one
 * process-wide peak. A new HeapPeak resets that peak to the bytes then held, so making a second
 * one while the first still measures disturbs the first's result.
 */
#include "heappeak.h"

#include <atomic>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FUZZ_HEAP_COUNT 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define FUZZ_HEAP_COUNT 1
#endif

#ifdef FUZZ_HEAP_COUNT
#include <cstddef>

// The sanitizer runtime's own, declared here: GCC ships no header for them.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void *,
                                                                             size_t),
                                                         void (*free_hook)(const volatile void *));

namespace {

std::atomic<qint64> peak{0};

// Called once the block is counted.
void noteMalloc(const volatile void *, size_t) {
    const qint64 now = qint64(__sanitizer_get_current_allocated_bytes());
    qint64 seen = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads seen, so the loop ends once another thread has stored a peak at
    // least as high.
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
}

// The runtime installs hooks only as a pair, and a free cannot raise the peak.
void noteFree(const volatile void *) {}

} // namespace

HeapPeak::HeapPeak() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(noteMalloc, noteFree);
    Q_UNUSED(installed);
    start = qint64(__sanitizer_get_current_allocated_bytes());
    peak = start;
}

qint64 HeapPeak::bytes() const {
    // Starting at 100 bytes, rising to 250 and falling to 120 gives 150.
    return peak - start;
}
#else
HeapPeak::HeapPeak() {}

qint64 HeapPeak::bytes() const {
    return -1;
}
#endif
