/*
 * Reads a source whole on construction: into room of the arena, a block of its own or, where
 * neither serves, an array that owns its memory. In the first two cases view only points into the
 * block, so the block has to outlive it.
 */
#include "filebytes.h"

#include "blockcache.h"

#include <QFile>

namespace engine {

FileBytes::FileBytes(const QString &path, FileArena *arena) {
    QFile file(path);
    openFailure = openSourceFile(file);
    if (openFailure != OpenFailure::None)
        return;
    isOpen = true;
    const qint64 size = file.size();
    // Small files, and those whose size the system does not know, as before.
    const qint64 least = arena ? 1 : qint64(BlockCache::largeBlock);
    char *data = size < least || size > qint64(INT_MAX) ? nullptr : room(size_t(size), arena);
    if (!data) {
        view = file.readAll();
        return;
    }
    // A failed read returns -1, which becomes an empty view.
    const qint64 got = file.read(data, size);
    view = QByteArray::fromRawData(data, qsizetype(qMax<qint64>(got, 0)));
}

FileBytes::~FileBytes() {
    // Dropped first, since it may point into the block given back next.
    view.clear();
    BlockCache::give(block, blockSize);
}

char *FileBytes::room(size_t size, FileArena *arena) {
    if (arena) {
        FileArena::Room given = arena->take(size);
        shared = std::move(given.block);
        return given.data;
    }
    blockSize = size;
    block = BlockCache::take(blockSize);
    return static_cast<char *>(block);
}

} // namespace engine
