#pragma once

#include "batchrun.h"
#include "imagesource.h"
#include "resize.h"

#include <QFuture>
#include <QHash>
#include <QList>

#include <vector>

namespace engine {

template <typename Result> class OrderedWork;

// The batch run on every core, with the outcome of BatchRun: sources are
// decoded (shrunk on load), resized, encoded and written on a thread pool,
// while the calling thread takes the entries in list order for everything
// that must happen in that order: the progress and Cancel callback, the
// "Random" draw, the output name with its counter, the source check and the
// overwrite question. Cancel stops every entry after the one in progress.
class BatchPipeline {
  public:
    BatchPipeline(const QList<BatchEntry> &entries, const BatchSettings &settings);

    void setEntryStarting(const BatchRun::EntryStarting &callback) { entryStarting = callback; }
    void setConfirmOverwrite(const BatchRun::ConfirmOverwrite &callback) {
        confirmOverwrite = callback;
    }
    void setJobs(int count) { jobs = count; }            // 0: one per core
    void setFullDecode(bool full) { fullDecode = full; } // for comparisons only

    BatchReport run();

  private:
    struct Outcome {
        bool taken = false;
        bool written = false;
        bool declined = false;
        QString damage;
        QString output;
        QString failure;
    };

    SourceImage decode(int index) const;
    void take(int index, SourceImage source, OrderedWork<SourceImage> &work);
    bool mayWrite(int index, const QString &output);
    void finish(int index, const QImage &scaled, const ResizePlan &plan);
    BatchReport report() const;

    QList<BatchEntry> entries;
    BatchSettings settings;
    SourceGuard guard;
    BatchRun::EntryStarting entryStarting;
    BatchRun::ConfirmOverwrite confirmOverwrite;
    int jobs = 0;
    bool fullDecode = false;
    bool cancelled = false;
    std::vector<Outcome> outcomes;         // one per entry; pool jobs write only their own
    QHash<QString, QFuture<void>> writing; // output path -> its write in progress
};

// The size a source of fullSize is scaled to before any crop; draws nothing.
QSize plannedScale(const QSize &fullSize, const BatchSettings &settings);

} // namespace engine
