#pragma once

#include "memorybudget.h"
#include "photofolder.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <typename Result> class OrderedWork;

// What one row of the source list holds.
struct ListedPhoto {
    QString path;
    QSize fullSize;
    QImage thumbnail;
    QString hash;
    PhotoProbe probe; // for the batch
};

// Adding paths to the source list on every core: reading, thumbnails and
// hashes run on a thread pool, while the starting thread takes the paths in
// order, one event each, for the progress and Cancel, the duplicate test and
// the new rows, exactly as adding one path after the other would.
class AddPipeline : public QObject {
    Q_OBJECT

  public:
    using IsListed = std::function<bool(const QString &path)>;

    explicit AddPipeline(const QStringList &paths, QObject *parent = nullptr);
    ~AddPipeline() override;

    void setIsListed(const IsListed &callback) { isListed = callback; }
    void setJobs(int count) { jobs = count; } // 0: one per core
    // What the paths being read may hold at once (decodepeak.h's rows).
    void setMemoryBudget(qint64 bytes) { memoryBudget = bytes; }
    // The photos a folder walk probed (and their bytes, kept in its share):
    // each is read from what the walk learnt while its file is as it was.
    void setWalked(WalkedPhotos walked) { this->walked = std::move(walked); }

    // Asked once per entry, in an event after its start was signalled (so that
    // a Cancel pressed meanwhile counts); true cancels like cancel().
    void setCancelCheck(const std::function<bool()> &check) { cancelCheck = check; }

    // On (the default), every entry is taken in events of its own, so that a
    // window paints and takes Cancel between entries; a program without a
    // window turns it off and takes what is ready together.
    void setEventPerEntry(bool on) { eventPerEntry = on; }

    // Returns at once; the signals follow from the event loop.
    void start();
    int added() const { return rows; }

    // One path read as a row would show it; readable false when it is no row.
    struct Read {
        bool readable = false;
        ListedPhoto photo;
    };
    static Read readPath(const QString &path);
    // The same for a photo probed already (its probe the one the budget counted it
    // by), reused with its kept bytes while the file is as it was probed.
    static Read readPath(Photo &photo);

    qint64 mostBytesInFlight() const { return mostHeld; }

  public slots:
    // Checked once per path, after pathStarting: no later path is added.
    void cancel() { cancelRequested = true; }

  signals:
    // Before each path is taken, with the rows added so far.
    void pathStarting(int added, int count);
    void rowRead(const engine::ListedPhoto &photo);
    // Every path is taken, or Cancel was seen, and no job runs any more.
    void finished();

  private:
    QList<bool> listedBefore() const;
    qint64 bytesOf(int index);
    PhotoPtr walkedOr(const QString &path) const;
    Read read(int index);
    void takeUp(int index, const Read &read);

    QStringList paths;
    IsListed isListed;
    int jobs = 0;
    qint64 memoryBudget = defaultMemoryBudget;
    qint64 mostHeld = 0;
    int rows = 0;
    bool cancelRequested = false;
    std::function<bool()> cancelCheck;
    bool eventPerEntry = true;
    QList<bool> skip;
    WalkedPhotos walked;
    QList<PhotoPtr> photos;                  // one per path, probed before it is read
    std::unique_ptr<OrderedWork<Read>> work; // last: its jobs end first
};

} // namespace engine
