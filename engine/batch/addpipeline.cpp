#include "addpipeline.h"

#include "decodepeak.h"
#include "filebytes.h"
#include "imagesource.h"
#include "keptshare.h"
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
    Photo photo(path);
    return readPath(photo);
}

AddPipeline::Read AddPipeline::readPath(Photo &photo) {
    Read read;
    const QString &path = photo.path();
    if (!sourceFileProblem(path).isEmpty())
        return read;
    // One read: the row's image, the metadata and the hash; the header too when
    // the file changed since it was counted. The bytes kept are the read's.
    const FileStamp stamp = fileStamp(path);
    const bool same = photo.state() != PhotoState::Listed && photo.stamp() == stamp;
    std::shared_ptr<const FileBytes> file = same ? photo.takeBytes() : nullptr;
    photo.releaseBytes();
    if (!file)
        file = std::make_shared<const FileBytes>(path);
    const QByteArray &bytes = file->bytes();
    const RowImage row = same ? readRowImage(bytes, photo.header()) : readRowImage(bytes);
    read.readable = row.readable;
    if (!read.readable)
        return read;
    read.photo.path = path;
    read.photo.fullSize = row.fullSize;
    read.photo.thumbnail = makeThumbnail(row.decoded);
    read.photo.hash = bytesHash(bytes);
    read.photo.probe = PhotoProbe{true, stamp, row.header, readPhotoMetadata(bytes)};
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
    photos.clear();
    for (const QString &path : std::as_const(paths))
        photos << walkedOr(path);
    work = std::make_unique<OrderedWork<Read>>(
        int(paths.size()), [this](int index) { return read(index); }, jobs);
    // What the photos waiting keep of their files is held too.
    if (!walked.share)
        walked.share = std::make_shared<KeptShare>(KeptShare::reserveFor(memoryBudget));
    work->setBudget(photosBudget(memoryBudget, *walked.share),
                    [this](int index) { return bytesOf(index); });
    work->setEventPerItem(eventPerEntry);
    work->start({[this](int) { emit pathStarting(rows, int(paths.size())); },
                 [this] { return cancelRequested || (cancelCheck && cancelCheck()); },
                 [this](int index, const Read &read) {
                     takeUp(index, read);
                     return true;
                 }},
                [this] {
                    // Nothing read stays kept once the rows are in, whichever way it ended.
                    releaseBytes(photos);
                    mostHeld = work->mostHeld();
                    emit finished();
                });
}

// The walk's photo of path, else one listed now.
PhotoPtr AddPipeline::walkedOr(const QString &path) const {
    const PhotoPtr photo = walked.photos.value(path);
    return photo ? photo : std::make_shared<Photo>(path);
}

// On a pool thread, before the path is read; the photo keeps its probe (the walk's
// while the file is as it was). A path that holds nothing (skipped, or not
// readable) is read at once in the same job.
qint64 AddPipeline::bytesOf(int index) {
    if (skip.at(index))
        return 0;
    Photo &photo = *photos.at(index);
    if (!photo.stillAsProbed())
        photo.probeFile(walked.share);
    return rowDecodePeak(photo.header());
}

AddPipeline::Read AddPipeline::read(int index) {
    if (skip.at(index))
        return Read();
    return readPath(*photos.at(index));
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
