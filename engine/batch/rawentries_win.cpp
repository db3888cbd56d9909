/*
 * Gives an empty list for every folder, without reading the disk.
 */
#include "rawentries.h"

namespace engine {

QList<RawEntry> rawEntries(const QByteArray &) {
    return {};
}

} // namespace engine
