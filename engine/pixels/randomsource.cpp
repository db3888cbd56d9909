/*
 * Both functions take one mutex before touching the shared generator, so seeding and draws never
 * interleave.
 */
#include "randomsource.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

namespace {
QMutex generatorMutex;

QRandomGenerator &generator()
{
    static QRandomGenerator instance(0);
    return instance;
}
} // namespace

void seedRandom(quint32 seed)
{
    QMutexLocker lock(&generatorMutex);
    generator().seed(seed);
}

int drawRandom()
{
    QMutexLocker lock(&generatorMutex);
    // The bound itself is excluded.
    return int(generator().bounded(32768u));
}
