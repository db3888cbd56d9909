/*
 * Moves a photo through its states and holds its file's bytes between probe and decode. A setter
 * checks the current state before it writes, so a refused step leaves state, probe and plan as
 * they were. keep() sets the bytes and their share together, and takeBytes() clears both; releases
 * go through it, the destructor's included, so what was taken from the share is given back once.
 */
#include "photo.h"

#include "fileid.h"
#include "keptshare.h"

namespace engine {

Photo::Photo(const QString &path, const QString &hash) : filePath(path), contentHash(hash) {}

Photo::Photo(const QString &path, const QString &hash, const PhotoProbe &probe)
    : Photo(path, hash) {
    setProbe(probe);
}

Photo::~Photo() {
    releaseBytes();
}

QString Photo::fileId() const {
    return engine::fileId(filePath);
}

bool Photo::stillAsProbed() const {
    // A photo that failed before its probe passes the first test, but its empty probe then fails
    // the second.
    return now != PhotoState::Listed && engine::stillAsProbed(filePath, found);
}

bool Photo::step(PhotoState from, PhotoState to) {
    if (now != from)
        return false;
    now = to;
    return true;
}

bool Photo::setProbe(const PhotoProbe &probe) {
    if (!probe.probed || (now != PhotoState::Listed && now != PhotoState::Probed))
        return false;
    found = probe;
    now = PhotoState::Probed;
    return true;
}

bool Photo::setPlan(const PhotoPlan &plan) {
    if (!step(PhotoState::Probed, PhotoState::Planned))
        return false;
    planned = plan;
    return true;
}

bool Photo::setDecoded() {
    // The bytes go even when the step is then refused.
    releaseBytes();
    return step(PhotoState::Planned, PhotoState::Decoded);
}

bool Photo::setWritten() {
    releaseBytes();
    return step(PhotoState::Decoded, PhotoState::Written);
}

bool Photo::setFailed(const QString &why) {
    releaseBytes();
    if (now == PhotoState::Written || now == PhotoState::Failed)
        return false;
    now = PhotoState::Failed;
    reason = why;
    return true;
}

bool Photo::probeFile(const std::shared_ptr<KeptShare> &kept) {
    if (!kept)
        return setProbe(probePhoto(filePath));
    std::shared_ptr<const FileBytes> read;
    const PhotoProbe probe = probePhotoKept(filePath, *kept, &read);
    // keep() refuses while a file is held, so bytes from an earlier probe must go first.
    releaseBytes();
    keep(read, kept);
    return setProbe(probe);
}

bool Photo::keep(const std::shared_ptr<const FileBytes> &read,
                 const std::shared_ptr<KeptShare> &kept) {
    // take() comes last: nothing is counted in the share for bytes that an earlier test refuses.
    if (!read || read->bytes().isNull() || file || !kept ||
        !kept->take(read->bytes().size(), read->inBlock()))
        return false;
    file = read;
    share = kept;
    return true;
}

bool Photo::keep(const QByteArray &read, const std::shared_ptr<KeptShare> &kept) {
    return keep(std::make_shared<const FileBytes>(read), kept);
}

const QByteArray &Photo::keptBytes() const {
    static const QByteArray none;
    return file ? file->bytes() : none;
}

std::shared_ptr<const FileBytes> Photo::takeBytes() {
    // Size and block flag must match what keep() passed to take(), so they are read before file is
    // cleared.
    if (share && file)
        share->give(file->bytes().size(), file->inBlock());
    share.reset();
    return std::exchange(file, nullptr);
}

void Photo::releaseBytes() {
    takeBytes();
}

void releaseBytes(const QList<PhotoPtr> &photos) {
    for (const PhotoPtr &photo : photos)
        photo->releaseBytes();
}

} // namespace engine
