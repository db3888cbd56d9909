#pragma once

#include "imagesource.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <memory>

namespace engine {

class FileBytes;
class KeptShare;
class PhotoMetadata;

// A file's size and modification time, as its folder tells them (no open).
struct FileStamp {
    qint64 size = -1; // -1: no such file
    QDateTime modified;

    bool operator==(const FileStamp &other) const {
        return size == other.size && modified == other.modified;
    }
};

FileStamp fileStamp(const QString &path);

// What is learnt about a photo when it is listed (the window's adding,
// resizer-cli's list or folder walk): its format, size and orientation, and its
// metadata when the whole file was read: the part of a photo (photo.h) its
// probe fills, which a window's row keeps for the batch. The batch then neither
// probes it again nor parses its metadata again, as long as the file's stamp is
// still the one taken before it was read.
struct PhotoProbe {
    bool probed = false; // false: the batch probes the photo itself
    FileStamp stamp;
    SourceHeader header;
    std::shared_ptr<const PhotoMetadata> metadata; // null: parsed with the decode
};

// The header alone: one open, and only what the format's header needs read.
PhotoProbe probePhoto(const QString &path);

// The same, reading the whole file when it fits in share (keptshare.h), for
// its decode: in a run, the one open of the photo. The bytes read go to *file
// when the header is readable; the caller keeps them (photo.h).
PhotoProbe probePhotoKept(const QString &path, KeptShare &share,
                          std::shared_ptr<const FileBytes> *file);

// The header, the metadata and the content hash (naming.h) from one whole read.
PhotoProbe probePhotoWhole(const QString &path, QString *hash);

// The same from the file's bytes, already in memory, read after stamp was taken.
PhotoProbe probePhotoBytes(const QByteArray &bytes, const FileStamp &stamp);

// True while the file at path is as it was when probe was made.
bool stillAsProbed(const QString &path, const PhotoProbe &probe);

} // namespace engine

Q_DECLARE_METATYPE(engine::PhotoProbe)
