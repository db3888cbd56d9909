#pragma once

#include "batchoutcome.h"
#include "batchplanning.h"
#include "batchreport.h"
#include "batchsettings.h"
#include "imagesource.h"
#include "keptshare.h"
#include "memorybudget.h"
#include "outputfolder.h"
#include "overwritedecision.h"
#include "resize.h"
#include "resultmetadata.h"
#include "resultnaming.h"
#include "resultwriting.h"
#include "sizeturns.h"
#include "sourceguard.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {

template <typename Result> class OrderedWork;

// The batch run: sources are decoded (shrunk on load), resized, encoded and
// written on a thread pool, while the thread that started it takes the
// entries in list order, one event each, for everything that must happen in
// that order: the progress and Cancel, the "Random" draw, the output name with
// its counter, the source check and the overwrite question. With one job it is
// the reference run, one entry after the other. Cancel stops every entry after
// the one in progress.
class BatchPipeline : public QObject {
    Q_OBJECT

  public:
    // What the entries in flight may hold at once by default.
    static constexpr qint64 defaultMemoryBudget = engine::defaultMemoryBudget;

    BatchPipeline(const QList<BatchEntry> &entries, const BatchSettings &settings,
                  QObject *parent = nullptr);
    ~BatchPipeline() override;

    void setJobs(int count) { jobs = count; }            // 0: one per core
    void setFullDecode(bool full) { fullDecode = full; } // for comparisons only
    void setMemoryBudget(qint64 bytes) { memoryBudget = bytes; }
    // The part of the budget the photos' kept bytes are counted in, where they
    // were kept before the run (a folder walk's); else the run makes its own.
    void setKeptShare(std::shared_ptr<KeptShare> share) { kept = std::move(share); }

    // Asked once per entry, in an event after its start was signalled (so that
    // a Cancel pressed meanwhile counts); true cancels like cancel().
    void setCancelCheck(const std::function<bool()> &check) { cancelCheck = check; }

    // On (the default), every entry is taken in events of its own, so that a
    // window paints and takes Cancel between entries; a program without a
    // window turns it off and takes what is ready together.
    void setEventPerEntry(bool on) { eventPerEntry = on; }

    // Returns at once; the signals follow from the event loop.
    void start();
    BatchReport report() const; // complete once finished() came

    // The most bytes an entry holds while in flight, from its header alone:
    // its decode's peak (decodepeak.h), whatever the format, and every result's
    // images, encoders and files (resultset.h). One that does not fit in the
    // budget holds less: its results are made in turn.
    static qint64 entryBytes(const SourceHeader &header, const BatchSettings &settings,
                             bool fullDecode) {
        return BatchPlanning::entryBytes(header, settings, fullDecode);
    }
    qint64 mostBytesInFlight() const { return mostHeld; }

  public slots:
    // Checked once per entry, after entryStarting: no later entry is begun.
    void cancel() { cancelRequested = true; }
    // The answer to overwriteAsked; true replaces the file.
    void answerOverwrite(bool replace);

  signals:
    // Before entry index is taken up; a slot may still cancel it.
    void entryStarting(int index, int count);
    // Only for an existing result path that is no source. The run goes on
    // with later entries when answerOverwrite() tells what to do.
    void overwriteAsked(const QString &path);
    // The run has ended: every result on its way is written.
    void finished();

  private:
    using Made = ResultWriting::Made;

    // The entry taken and its results waiting for their writes to be decided,
    // one after the other.
    struct Pending {
        int index = -1;
        QImage image;
        QList<ResizePlan> plans; // one per size
        OverwriteDecision decision;
        std::shared_ptr<const PhotoMetadata> metadata;
    };

    void startWork();
    void takeUp(int index, const SourceImage &source);
    void decide();
    void write();
    void addSize(SizeTurns &turns, int size);
    void settle();
    void written(const QStringList &outputKeys);
    void sizeWritten(int index, const QStringList &outputKeys, qint64 bytes);
    void ended();
    int formatCount() const { return int(formats.size()); }

    QList<BatchEntry> entries;
    BatchSettings settings;
    SourceGuard guard;
    int jobs = 0;
    bool fullDecode = false;
    qint64 memoryBudget = defaultMemoryBudget;
    std::shared_ptr<KeptShare> kept;
    qint64 mostHeld = 0;
    bool cancelRequested = false;
    std::function<bool()> cancelCheck;
    bool eventPerEntry = true;
    bool cancelled = false;
    std::vector<BatchOutcome> outcomes; // one per entry; pool jobs write only their own
    QList<BatchSettings> sized;         // the settings of each size
    QList<OutputFormat> formats;        // each size's formats
    std::map<int, SizeTurns> inTurn;    // entries whose size jobs run, by index
    QHash<QString, int> writing;        // output key -> its writes in progress

    std::unique_ptr<OutputFolder> folder; // the run's, opened as it starts
    std::unique_ptr<BatchPlanning> planning;
    std::unique_ptr<ResultNaming> naming;
    std::unique_ptr<ResultWriting> writer;
    Pending pending;
    std::unique_ptr<OrderedWork<SourceImage>> work; // last: its jobs end first
};

} // namespace engine
