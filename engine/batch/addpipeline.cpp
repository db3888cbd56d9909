#include "addpipeline.h"

#include "decodepeak.h"
#include "filebytes.h"
#include "imagesource.h"
#include "keptbytes.h"
#include "naming.h"
#include "orderedwork.h"
#include "photometadata.h"
#include "readformats.h"

#include <QSet>

namespace engine {

AddPipeline::AddPipeline(const QStringList &paths, QObject *parent)
    : QObject(parent), paths(paths) {}

AddPipeline::~AddPipeline() = default;

AddPipeline::Read AddPipeline::readPath(const QString &path) {
    return readPath(path, PhotoProbe());
}

AddPipeline::Read AddPipeline::readPath(const QString &path, const PhotoProbe &counted) {
    Read read;
    if (!sourceFileProblem(path).isEmpty())
        return read;
    // One read: the row's image, the metadata and the hash; the header too when
    // the file changed since it was counted.
    const FileStamp stamp = fileStamp(path);
    const FileBytes file(path);
    const bool same = counted.probed && counted.stamp == stamp;
    const RowImage row =
        same ? readRowImage(file.bytes(), counted.header) : readRowImage(file.bytes());
    read.readable = row.readable;
    if (!read.readable)
        return read;
    read.photo.path = path;
    read.photo.fullSize = row.fullSize;
    read.photo.thumbnail = makeThumbnail(row.decoded);
    read.photo.hash = bytesHash(file.bytes());
    read.photo.probe = PhotoProbe{true, stamp, row.header, readPhotoMetadata(file.bytes())};
    return read;
}

// Paths that are rows already, or come twice: reading them again is wasted work.
QList<bool> AddPipeline::listedBefore() const {
    QList<bool> skip;
    QSet<QString> seen;
    for (const QString &path : paths) {
        skip << (seen.contains(path) || (isListed && isListed(path)));
        seen.insert(path);
    }
    return skip;
}

void AddPipeline::start() {
    skip = listedBefore();
    rows = 0;
    probes.assign(paths.size(), PhotoProbe());
    work = std::make_unique<OrderedWork<Read>>(
        int(paths.size()), [this](int index) { return read(index); }, jobs);
    // What the photos waiting keep of their files is held too.
    const qint64 kept = KeptBytes::reserveFor(memoryBudget);
    work->setBudget(memoryBudget - kept, [this](int index) { return bytesOf(index); });
    work->setEventPerItem(eventPerEntry);
    work->start({[this](int) { emit pathStarting(rows, int(paths.size())); },
                 [this] { return cancelRequested || (cancelCheck && cancelCheck()); },
                 [this](int index, const Read &read) {
                     takeUp(index, read);
                     return true;
                 }},
                [this] {
                    mostHeld = work->mostHeld();
                    emit finished();
                });
}

// On a pool thread, before the path is read; the probe is kept for it. A path
// that holds nothing (skipped, or not readable) is read at once in the same job.
qint64 AddPipeline::bytesOf(int index) {
    if (skip.at(index))
        return 0;
    probes[index] = probePhotoKept(paths.at(index));
    return rowDecodePeak(probes[index].header);
}

AddPipeline::Read AddPipeline::read(int index) {
    if (skip.at(index))
        return Read();
    return readPath(paths.at(index), std::move(probes[index]));
}

// On the starting thread, in list order, unless cancelled.
void AddPipeline::takeUp(int index, const Read &read) {
    const QString &path = paths.at(index);
    if (isListed && isListed(path))
        return;
    // A second copy of a path whose first copy could not be read.
    const Read row = skip.at(index) ? readPath(path) : read;
    if (!row.readable)
        return;
    ++rows;
    emit rowRead(row.photo);
}

} // namespace engine
