#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

// Room for files read whole, one after another in blocks of the block cache, so that
// the many files a run's probes keep waiting for their decodes share the pages of a
// few blocks: each in a block of its own would hold up to a huge page more than its
// bytes, and each on the heap would be faulted in afresh. A block goes back to the
// cache when the last file in it goes. Each thread adds to a block of its own: a
// thread probes photos in list order, so that a block's files are decoded one after
// another and it goes back soon after its first; a file too large for the rest of it
// starts another, and smaller ones fill that rest. Any thread may call it.
class FileArena {
  public:
    struct Room {
        std::shared_ptr<void> block; // the block is given back when its last room goes
        char *data = nullptr;        // null when memory is short
    };

    Room take(size_t size);

  private:
    struct Current {
        std::weak_ptr<void> block; // the block files are added to
        char *start = nullptr;
        size_t used = 0;
        size_t capacity = 0;
    };

    std::mutex mutex;
    std::map<std::thread::id, Current> current, previous;
};

} // namespace engine
