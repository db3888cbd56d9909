#include "filebytes.h"

#include "blockcache.h"

#include <QFile>

namespace engine {

FileBytes::FileBytes(const QString &path) {
    QFile file(path);
    openFailure = openSourceFile(file);
    if (openFailure != OpenFailure::None)
        return;
    isOpen = true;
    const qint64 size = file.size();
    // Small files, and those whose size the system does not know, as before.
    if (size < qint64(BlockCache::largeBlock) || size > qint64(INT_MAX)) {
        view = file.readAll();
        return;
    }
    blockSize = size_t(size);
    block = BlockCache::take(blockSize);
    if (!block) {
        view = file.readAll();
        return;
    }
    const qint64 got = file.read(static_cast<char *>(block), size);
    view =
        QByteArray::fromRawData(static_cast<const char *>(block), qsizetype(qMax<qint64>(got, 0)));
}

FileBytes::~FileBytes() {
    view.clear();
    BlockCache::give(block, blockSize);
}

} // namespace engine
