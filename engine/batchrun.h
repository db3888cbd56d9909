#pragma once

#include "batchreport.h"
#include "sourceguard.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace engine {

struct BatchSettings {
    int width = 0;
    int height = 0;
    bool keepAspect = true;
    QString cutMethod;
    QString directory;
    QString nameTemplate;
    int quality = 75;
    bool keepMetadata = true; // false writes results without the source's metadata
};

struct BatchEntry {
    QString path;
    QString hash; // content hash kept since the source was listed
};

QStringList sourcePaths(const QList<BatchEntry> &entries);

// The batch run without widgets: entries in list order, one at a time.
class BatchRun {
  public:
    // Called once per entry before it is loaded (index from 0); false cancels.
    using EntryStarting = std::function<bool(int index, int count)>;
    // Asked only for an existing result path that is no source; true replaces it.
    using ConfirmOverwrite = std::function<bool(const QString &path)>;

    BatchRun(const QList<BatchEntry> &entries, const BatchSettings &settings);

    void setEntryStarting(const EntryStarting &callback) { entryStarting = callback; }
    void setConfirmOverwrite(const ConfirmOverwrite &callback) { confirmOverwrite = callback; }
    // Entries worked on at once: 0 (the default) for one per core, through
    // BatchPipeline; 1 for strictly one entry after the other.
    void setJobs(int count) { jobs = count; }

    BatchReport run();

  private:
    void process(const BatchEntry &entry);
    void write(const BatchEntry &entry, const QImage &result, const QString &output);
    QByteArray encodeResult(const QImage &result, const BatchEntry &entry) const;
    void fail(const BatchEntry &entry, const QString &output, const QString &reason);

    QList<BatchEntry> entries;
    BatchSettings settings;
    SourceGuard guard;
    EntryStarting entryStarting;
    ConfirmOverwrite confirmOverwrite;
    int jobs = 0;
    BatchReport report;
};

} // namespace engine
