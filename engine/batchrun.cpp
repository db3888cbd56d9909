/*
 * Runs a batch entry by entry on the calling thread when jobs is 1, and otherwise hands the whole
 * list and both callbacks to BatchPipeline. Here an entry is decoded, planned, resized and named,
 * then checked against sources and existing files before it is encoded and written. Each processed
 * entry ends as written, declined or failed in the shared report, and a failure does not stop the
 * next entry.
 */
#include "batchrun.h"

#include "batchpipeline.h"
#include "imagesource.h"
#include "metadata.h"
#include "naming.h"
#include "resize.h"
#include "resultwriter.h"
#include "translation.h"

#include <QFile>
#include <QFileInfo>

namespace engine {

namespace {

// Meant for a null result: memory is blamed only once the plan's own causes are ruled out.
QString resultProblem(const ResizePlan &plan) {
    if (!plan.valid)
        return tr("the cut method is not known");
    if (exceedsScaleLimit(plan))
        return tr("the result would be too large");
    return tr("there is not enough memory for the result");
}

} // namespace

QStringList sourcePaths(const QList<BatchEntry> &entries) {
    QStringList paths;
    for (const BatchEntry &entry : entries)
        paths << entry.path;
    return paths;
}

// The guard knows all sources before the first write, so an early result cannot replace a source
// still waiting its turn.
BatchRun::BatchRun(const QList<BatchEntry> &entries, const BatchSettings &settings)
    : entries(entries), settings(settings), guard(sourcePaths(entries)) {}

BatchReport BatchRun::run() {
    if (jobs != 1) {
        BatchPipeline pipeline(entries, settings);
        pipeline.setEntryStarting(entryStarting);
        pipeline.setConfirmOverwrite(confirmOverwrite);
        pipeline.setJobs(jobs);
        return pipeline.run();
    }
    // Starts from zero, so a second run does not add to the first one's counts.
    report = BatchReport();
    const int count = int(entries.size());
    for (int i = 0; i < count; ++i) {
        // Asked before the entry is counted: cancelling at index 2 reports two processed.
        if (entryStarting && !entryStarting(i, count)) {
            report.cancelled = true;
            break;
        }
        ++report.processed;
        process(entries.at(i));
    }
    return report;
}

void BatchRun::process(const BatchEntry &entry) {
    SourceImage source = loadSource(entry.path);
    if (source.image.isNull()) {
        fail(entry, QString(), source.problem);
        return;
    }
    // Damage does not end the entry: it is noted beside whatever outcome follows.
    if (source.damaged)
        report.damaged << BatchProblem{entry.path, QString(), source.problem};
    const ResizePlan plan = planResize(source.fullSize, settings.width, settings.height,
                                       settings.keepAspect, settings.cutMethod);
    const QImage result = applyResizePlan(source.image, plan);
    source.image = QImage(); // one source and one result at a time
    // Named even when the result is null, so that the failure can say which output is missing.
    const QString output =
        outputFileName(settings.directory, settings.nameTemplate, QFileInfo(entry.path).fileName(),
                       settings.width, settings.height, entry.hash);
    if (result.isNull())
        fail(entry, output, resultProblem(plan));
    else
        write(entry, result, output);
}

void BatchRun::write(const BatchEntry &entry, const QImage &result, const QString &output) {
    // Checked before the question: no answer may let a source be replaced.
    if (guard.namesSource(output)) {
        fail(entry, output, tr("would replace a source"));
        return;
    }
    // Without a callback an existing file is kept and the entry declined. Asking before encoding
    // spares that work for a declined result.
    if (QFile::exists(output) && !(confirmOverwrite && confirmOverwrite(output))) {
        ++report.declined;
        return;
    }
    const QByteArray bytes = encodeResult(result, entry);
    if (bytes.isEmpty()) {
        fail(entry, output, tr("the result could not be encoded as JPEG"));
        return;
    }
    const WriteResult written = writeResultFile(output, bytes);
    if (written.ok)
        ++report.written;
    else
        fail(entry, output, written.reason);
}

// An empty array means failure to the caller, so a failed encode is passed on without trying to
// add metadata.
QByteArray BatchRun::encodeResult(const QImage &result, const BatchEntry &entry) const {
    // The place where the source's metadata joins the encoded result.
    const QByteArray bytes = encodeJpeg(result, settings.quality);
    if (bytes.isEmpty() || !settings.keepMetadata)
        return bytes;
    return carryMetadata(entry.path, bytes, result.size());
}

// The output is empty when the source did not load, as no name was made yet.
void BatchRun::fail(const BatchEntry &entry, const QString &output, const QString &reason) {
    report.failures << BatchProblem{entry.path, output, reason};
}

} // namespace engine
