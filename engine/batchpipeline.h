#pragma once

#include "batchreport.h"
#include "batchsettings.h"
#include "imagesource.h"
#include "resize.h"
#include "sourceguard.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QList>

#include <atomic>
#include <functional>
#include <vector>

namespace engine {

template <typename Result> class OrderedWork;

// The batch run: sources are decoded (shrunk on load), resized, encoded and
// written on a thread pool, while the calling thread takes the entries in
// list order for everything that must happen in that order: the progress and
// Cancel callback, the "Random" draw, the output name with its counter, the
// source check and the overwrite question. With one job it is the reference
// run, one entry after the other. Cancel stops every entry after the one in
// progress.
class BatchPipeline {
  public:
    // Called once per entry before it is taken (index from 0); false cancels.
    using EntryStarting = std::function<bool(int index, int count)>;
    // Asked only for an existing result path that is no source; true replaces it.
    using ConfirmOverwrite = std::function<bool(const QString &path)>;

    // Decoded pixels that may be in flight at once by default.
    static constexpr qint64 defaultMemoryBudget = qint64(1) << 30;

    BatchPipeline(const QList<BatchEntry> &entries, const BatchSettings &settings);

    void setEntryStarting(const EntryStarting &callback) { entryStarting = callback; }
    void setConfirmOverwrite(const ConfirmOverwrite &callback) { confirmOverwrite = callback; }
    void setJobs(int count) { jobs = count; }            // 0: one per core
    void setFullDecode(bool full) { fullDecode = full; } // for comparisons only
    void setMemoryBudget(qint64 bytes) { memoryBudget = bytes; }

    BatchReport run();

    // The bytes an entry holds while in flight, from its header alone.
    static qint64 entryBytes(const SourceHeader &header, const QSize &scaled, bool fullDecode);
    qint64 mostBytesInFlight() const { return mostHeld; }

  private:
    struct Outcome {
        bool taken = false;
        bool written = false;
        bool declined = false;
        QString damage;
        QString output;
        QString failure;
    };

    qint64 bytesOf(int index) const;
    SourceImage decode(int index) const;
    void take(int index, SourceImage source, OrderedWork<SourceImage> &work);
    bool mayWrite(int index, const QString &output);
    void finish(int index, const QImage &scaled, const ResizePlan &plan);
    void writeResult(int index, const QImage &scaled, const ResizePlan &plan);
    QString encodeResult(int index, const QImage &result, QByteArray *bytes) const;
    QString fitResult(int index, const QImage &result, QByteArray *bytes, qint64 overhead) const;
    QDateTime resultDate(int index) const;
    QByteArray withMetadata(int index, const QByteArray &jpeg, const QSize &size) const;
    BatchReport report() const;

    QList<BatchEntry> entries;
    BatchSettings settings;
    SourceGuard guard;
    EntryStarting entryStarting;
    ConfirmOverwrite confirmOverwrite;
    int jobs = 0;
    bool fullDecode = false;
    qint64 memoryBudget = defaultMemoryBudget;
    qint64 mostHeld = 0;
    bool cancelled = false;
    std::vector<Outcome> outcomes;         // one per entry; pool jobs write only their own
    QHash<QString, QFuture<void>> writing; // output path -> its write in progress
};

// The size a source of fullSize is scaled to before any crop; draws nothing.
QSize plannedScale(const QSize &fullSize, const BatchSettings &settings);

} // namespace engine
