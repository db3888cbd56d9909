#pragma once

#include "filebytes.h"
#include "photoprobe.h"
#include "resize.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace engine {

class KeptShare;

// Where a photo is on its way: listed (a path), probed (its header and, where
// it was read whole, its metadata), planned (its plan in a batch), decoded,
// written (its results are through, each with its own outcome), or failed with
// a reason. Written and failed are its ends.
enum class PhotoState { Listed, Probed, Planned, Decoded, Written, Failed };

// A photo's plan in a batch: one resize plan per size, and what its decode and
// its results hold against the memory budget.
struct PhotoPlan {
    QList<ResizePlan> sizes;
    QList<qint64> costs;   // the bytes of each size's job
    qint64 decodePeak = 0; // its decode's peak (decodepeak.h)
    qint64 share = 0;      // what its size jobs may hold at once
    bool listed = false;   // made from the probe it was listed with, the file unchanged
};

// One photo through its life, from its listing to its results: where it comes
// from, its file's bytes while they are kept for its decode, what its probe
// learnt (its header and its metadata as data: EXIF, IPTC, XMP and the colour
// profile, beside which further parts of a photo belong), its plan and its
// state. The adding and the batch each hold a list of them; the steps of one
// photo come one after the other, whichever thread takes them.
class Photo {
  public:
    explicit Photo(const QString &path, const QString &hash = QString());
    // Listed with what a probe learnt; an empty probe leaves it listed.
    Photo(const QString &path, const QString &hash, const PhotoProbe &probe);
    ~Photo();
    Photo(const Photo &) = delete;
    Photo &operator=(const Photo &) = delete;

    const QString &path() const { return filePath; }
    const QString &hash() const { return contentHash; } // kept since it was listed
    void setHash(const QString &hash) { contentHash = hash; }
    const FileStamp &stamp() const { return found.stamp; }
    QString fileId() const; // asked of the system, as sourceguard.h asks it

    PhotoState state() const { return now; }
    const QString &failure() const { return reason; } // empty unless failed
    const PhotoProbe &probe() const { return found; }
    const SourceHeader &header() const { return found.header; }
    const std::shared_ptr<const PhotoMetadata> &metadata() const { return found.metadata; }
    const PhotoPlan &plan() const { return planned; }
    // True while the file is as it was when it was probed.
    bool stillAsProbed() const;

    // The steps, each only from the one before it (a probe again from probed, as
    // a changed file is probed again); failed from any but an end. A step out of
    // order changes nothing and returns false. Decoded and the ends let go of the
    // bytes kept.
    bool setProbe(const PhotoProbe &probe);
    bool setPlan(const PhotoPlan &plan);
    bool setDecoded();
    bool setWritten();
    bool setFailed(const QString &why);

    // Probed from its file; read whole and kept when the bytes fit in share.
    bool probeFile(const std::shared_ptr<KeptShare> &share);

    // Keeps the whole file's bytes, read just now, while they fit in share.
    bool keep(const std::shared_ptr<const FileBytes> &file,
              const std::shared_ptr<KeptShare> &share);
    bool keep(const QByteArray &bytes, const std::shared_ptr<KeptShare> &share);
    const QByteArray &keptBytes() const; // null when none are kept
    // The bytes kept, no longer kept (null when none are): for the decode, whose
    // last copy gives their block back.
    std::shared_ptr<const FileBytes> takeBytes();
    void releaseBytes();

  private:
    bool step(PhotoState from, PhotoState to);

    QString filePath;
    QString contentHash;
    PhotoProbe found;
    PhotoPlan planned;
    PhotoState now = PhotoState::Listed;
    QString reason;
    std::shared_ptr<const FileBytes> file;
    std::shared_ptr<KeptShare> share; // where file is counted
};

using PhotoPtr = std::shared_ptr<Photo>;

// Lets go of every photo's bytes: the end of a run, whichever way it ended.
void releaseBytes(const QList<PhotoPtr> &photos);

} // namespace engine
