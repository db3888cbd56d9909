/*
 * Builds probes of different depth: the header alone, the header from a whole read whose bytes are
 * handed on, or header, metadata and hash from one read. Where the whole read for keeping is
 * refused or fails, the header alone is the fallback. A file's problem travels in header.problem
 * while probed stays true, so probed means tried, not readable.
 */
#include "photoprobe.h"

#include "byteshash.h"
#include "filebytes.h"
#include "keptshare.h"
#include "photometadata.h"
#include "readformats.h"
#include "sourceopen.h"

#include <QFileInfo>

namespace engine {

FileStamp fileStamp(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return FileStamp();
    return FileStamp{info.size(), info.lastModified()};
}

// Stamped first: a change while the file is read shows as a change.
PhotoProbe probePhoto(const QString &path) {
    const FileStamp stamp = fileStamp(path);
    return PhotoProbe{true, stamp, readSourceHeader(path), nullptr};
}

PhotoProbe probePhotoKept(const QString &path, KeptShare &share,
                          std::shared_ptr<const FileBytes> *file) {
    const FileStamp stamp = fileStamp(path);
    // Room is only asked for here; Photo::keep() takes it later and may still refuse.
    if (!sourceFileProblem(path).isEmpty() || !share.hasRoom(stamp.size))
        return probePhoto(path);
    auto read = std::make_shared<const FileBytes>(path, &share.arena());
    if (!read->opened())
        return probePhoto(path);
    const PhotoProbe probe{true, stamp, readSourceHeader(read->bytes()), nullptr};
    if (probe.header.problem.isEmpty())
        *file = std::move(read);
    return probe;
}

PhotoProbe probePhotoWhole(const QString &path, QString *hash) {
    const FileStamp stamp = fileStamp(path);
    const QString problem = sourceFileProblem(path);
    // On a problem *hash is left as the caller set it.
    if (!problem.isEmpty()) {
        PhotoProbe refused{true, stamp, SourceHeader(), nullptr};
        refused.header.problem = problem;
        return refused;
    }
    const FileBytes file(path);
    *hash = bytesHash(file.bytes());
    return probePhotoBytes(file.bytes(), stamp);
}

PhotoProbe probePhotoBytes(const QByteArray &bytes, const FileStamp &stamp) {
    PhotoProbe probe{true, stamp, readSourceHeader(bytes), nullptr};
    if (probe.header.problem.isEmpty())
        probe.metadata = readPhotoMetadata(bytes);
    return probe;
}

bool stillAsProbed(const QString &path, const PhotoProbe &probe) {
    // Two stamps of a missing file are equal, both with size -1, so the size test keeps them from
    // counting as unchanged.
    return probe.probed && probe.stamp.size >= 0 && fileStamp(path) == probe.stamp;
}

} // namespace engine
