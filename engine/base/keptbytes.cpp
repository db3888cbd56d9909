/*
 * Holds file bytes by path for the whole process. One mutex guards the map, the limit and total,
 * which stays the sum of the sizes in the map because both change under the same lock.
 */
#include "keptbytes.h"

#include <QHash>
#include <QMutex>

namespace engine {

namespace {

QMutex mutex;
QHash<QString, QByteArray> kept;
qint64 total = 0;
qint64 most = KeptBytes::mostLimit;

// Call with mutex held. With most at 64 MiB, a file of 15 MiB passes the quarter test but is
// refused once 50 MiB are kept.
bool fits(qint64 size) {
    return size <= most / 4 && total + size <= most;
}

} // namespace

qint64 KeptBytes::reserveFor(qint64 budget) {
    const qint64 reserved = qBound<qint64>(0, budget / 16, mostLimit);
    setLimit(reserved);
    return reserved;
}

void KeptBytes::setLimit(qint64 bytes) {
    const QMutexLocker lock(&mutex);
    // Lowering the limit drops nothing already kept; new files are refused until total has come
    // down.
    most = bytes;
}

qint64 KeptBytes::limit() {
    const QMutexLocker lock(&mutex);
    return most;
}

bool KeptBytes::keep(const QString &path, const QByteArray &bytes) {
    const QMutexLocker lock(&mutex);
    if (bytes.isNull() || kept.contains(path) || !fits(bytes.size()))
        return false;
    kept.insert(path, bytes);
    total += bytes.size();
    return true;
}

QByteArray KeptBytes::take(const QString &path) {
    const QMutexLocker lock(&mutex);
    const QByteArray bytes = kept.take(path);
    // Without an entry the array is null and its size 0, so total stays right.
    total -= bytes.size();
    return bytes;
}

bool KeptBytes::hasRoom(qint64 size) {
    const QMutexLocker lock(&mutex);
    return fits(size);
}

void KeptBytes::release() {
    const QMutexLocker lock(&mutex);
    kept.clear();
    total = 0;
}

qint64 KeptBytes::keptBytes() {
    const QMutexLocker lock(&mutex);
    return total;
}

} // namespace engine
