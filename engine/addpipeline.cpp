/*
 * Makes source list rows from paths: OrderedWork reads the photos while run takes the results in
 * list order and calls the callbacks. listedBefore first marks known and repeated paths, for which
 * the work returns an empty Read at no cost. Callbacks left unset are skipped.
 */
#include "addpipeline.h"

#include "imagesource.h"
#include "naming.h"
#include "orderedwork.h"

#include <QSet>

namespace engine {

AddPipeline::Read AddPipeline::readPath(const QString &path) {
    Read read;
    const RowImage row = readRowImage(path);
    read.readable = row.readable;
    if (!read.readable)
        return read;
    read.photo.path = path;
    read.photo.fullSize = row.fullSize;
    read.photo.thumbnail = makeThumbnail(row.decoded);
    read.photo.hash = fileHash(path);
    return read;
}

// Paths that are rows already, or come twice: reading them again is wasted work.
QList<bool> AddPipeline::listedBefore() const {
    QList<bool> skip;
    QSet<QString> seen;
    for (const QString &path : paths) {
        // For the paths a, b, a with no rows yet this gives false, false, true.
        skip << (seen.contains(path) || (isListed && isListed(path)));
        seen.insert(path);
    }
    return skip;
}

int AddPipeline::run() {
    const int count = int(paths.size());
    // Declared before work, whose function holds a reference to it, so that it is destroyed after
    // work.
    const QList<bool> skip = listedBefore();
    OrderedWork<Read> work(
        count,
        [this, &skip](int index) { return skip.at(index) ? Read() : readPath(paths.at(index)); },
        jobs);
    int added = 0;
    for (int i = 0; i < count; ++i) {
        if (pathStarting && !pathStarting(added, count))
            break;
        Read read = work.take(i);
        // Asked again because addRow may have made a row of this path's first copy since
        // listedBefore ran.
        if (isListed && isListed(paths.at(i)))
            continue;
        // A second copy of a path whose first copy could not be read.
        if (skip.at(i))
            read = readPath(paths.at(i));
        if (!read.readable)
            continue;
        if (addRow)
            addRow(read.photo);
        ++added;
    }
    // A cancel leaves the loop by break, so this is reached then too, and the rows already added
    // stay counted.
    work.finish();
    return added;
}

} // namespace engine
