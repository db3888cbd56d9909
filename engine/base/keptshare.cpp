/*
 * Counts what waiting photos keep against one share's limit; the bytes themselves stay with the
 * caller. Each successful take needs one give with the same size and inBlock, or total and the
 * block cache's outside count drift.
 */
#include "keptshare.h"

#include "blockcache.h"

namespace engine {

qint64 KeptShare::reserveFor(qint64 budget) {
    return qBound<qint64>(0, budget / 16, mostLimit);
}

bool KeptShare::hasRoom(qint64 size) const {
    const QMutexLocker lock(&mutex);
    return fits(size);
}

bool KeptShare::take(qint64 size, bool inBlock) {
    const QMutexLocker lock(&mutex);
    if (size < 0 || !fits(size))
        return false;
    total += size;
    // Bytes in a block add 0 here, so that they are not counted twice.
    BlockCache::countOutside(inBlock ? 0 : size);
    return true;
}

void KeptShare::give(qint64 size, bool inBlock) {
    const QMutexLocker lock(&mutex);
    total -= size;
    BlockCache::countOutside(inBlock ? 0 : -size);
}

qint64 KeptShare::kept() const {
    const QMutexLocker lock(&mutex);
    return total;
}

qint64 KeptShare::keptInAll() {
    return BlockCache::outsideBytes();
}

} // namespace engine
