#pragma once

#include "filearena.h"

#include <QMutex>
#include <QtGlobal>

namespace engine {

// The part of a run's memory budget that its photos waiting keep of their
// files: a probe that read a photo whole keeps the bytes in the photo (photo.h)
// for its decode while they fit here, so that the photo is opened once. A file
// over a quarter of the share, or one that does not fit beside what is kept,
// is not kept: its decode reads it again. Any thread may call it.
class KeptShare {
  public:
    static constexpr qint64 mostLimit = qint64(64) << 20;

    // A sixteenth of a run's budget, at most mostLimit.
    static qint64 reserveFor(qint64 budget);

    explicit KeptShare(qint64 limit = mostLimit) : most(limit) {}

    qint64 limit() const { return most; }
    // Whether a file of size would be kept now.
    bool hasRoom(qint64 size) const;
    // Counts size as kept; false, counting nothing, when it does not fit. inBlock:
    // the bytes lie in a block of the block cache, which counts them as held itself.
    bool take(qint64 size, bool inBlock = false);
    void give(qint64 size, bool inBlock = false);
    qint64 kept() const;
    // Where the files kept are read.
    FileArena &arena() { return files; }

    // What every share of the process keeps outside the block cache's blocks: held
    // as the blocks in use are.
    static qint64 keptInAll();

  private:
    bool fits(qint64 size) const { return size <= most / 4 && total + size <= most; }

    mutable QMutex mutex;
    qint64 most;
    qint64 total = 0;
    FileArena files;
};

} // namespace engine
