#pragma once

#include "blockcache.h"

#include <QtGlobal>

namespace engine {

// A run's time in the block cache: the blocks its photos give back are kept for
// its next ones from open() until close() or its end, within its budget.
class BlockCacheRun {
  public:
    BlockCacheRun() = default;
    BlockCacheRun(const BlockCacheRun &) = delete;
    BlockCacheRun &operator=(const BlockCacheRun &) = delete;
    ~BlockCacheRun() { close(); }

    // What the run's photos may hold at once; 0 or less: no budget.
    void setBudget(qint64 bytes) { budget = bytes > 0 ? size_t(bytes) : 0; }
    void open() {
        if (!opened)
            BlockCache::openRun(budget);
        opened = true;
    }
    void close() {
        if (opened)
            BlockCache::closeRun();
        opened = false;
    }

  private:
    size_t budget = 0;
    bool opened = false;
};

} // namespace engine
