/*
 * Reads a photo's header, and with it the metadata, hash or kept bytes a caller wants, next to the
 * size and modification time the file had. That stamp is what a later check compares with the file
 * on disk to tell whether the result still holds.
 */
#include "photoprobe.h"

#include "filebytes.h"
#include "keptbytes.h"
#include "naming.h"
#include "photometadata.h"
#include "readformats.h"
#include "sourceopen.h"

#include <QFile>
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

// Every early exit falls back to the plain probe, so the caller gets a header either way. The
// bytes are kept only once their header has read without a problem.
PhotoProbe probePhotoKept(const QString &path) {
    const FileStamp stamp = fileStamp(path);
    if (!sourceFileProblem(path).isEmpty() || !KeptBytes::hasRoom(stamp.size))
        return probePhoto(path);
    QFile file(path);
    if (openSourceFile(file) != OpenFailure::None)
        return probePhoto(path);
    const QByteArray bytes = file.readAll();
    const PhotoProbe probe{true, stamp, readSourceHeader(bytes), nullptr};
    if (probe.header.problem.isEmpty())
        KeptBytes::keep(path, bytes);
    return probe;
}

// The stamp is taken at this call, so header must still describe the file as it is now.
PhotoProbe probedPhoto(const QString &path, const SourceHeader &header) {
    return PhotoProbe{true, fileStamp(path), header, nullptr};
}

// Hash, header and metadata come from one read and so describe the same bytes. A refused file
// leaves hash as the caller had it.
PhotoProbe probePhotoWhole(const QString &path, QString *hash) {
    const FileStamp stamp = fileStamp(path);
    const QString problem = sourceFileProblem(path);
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

// A stamp of negative size never counts, even when the fresh one equals it.
bool stillAsProbed(const QString &path, const PhotoProbe &probe) {
    return probe.probed && probe.stamp.size >= 0 && fileStamp(path) == probe.stamp;
}

} // namespace engine
