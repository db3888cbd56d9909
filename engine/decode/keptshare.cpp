/*
 * Counts the bytes held in one share under its mutex, and adds them to an atomic sum over the
 * shares that leaves out those taken with inBlock.
 */
#include "keptshare.h"

#include <atomic>

namespace engine {

namespace {

std::atomic<qint64> allKept{0};

} // namespace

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
    allKept += inBlock ? 0 : size;
    return true;
}

// size and inBlock must repeat those of a take that returned true, or the two counts drift.
void KeptShare::give(qint64 size, bool inBlock) {
    const QMutexLocker lock(&mutex);
    total -= size;
    allKept -= inBlock ? 0 : size;
}

qint64 KeptShare::kept() const {
    const QMutexLocker lock(&mutex);
    return total;
}

qint64 KeptShare::keptInAll() {
    return allKept.load();
}

} // namespace engine
