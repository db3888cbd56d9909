#include "batchpipeline.h"

#include "batchplan.h"
#include "keptbytes.h"
#include "metadata.h"
#include "naming.h"
#include "orderedwork.h"
#include "photometadata.h"
#include "qualitysearch.h"
#include "readformat.h"
#include "resultwriter.h"
#include "scaledsource.h"
#include "translation.h"
#include "writeformats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <new>

namespace engine {

namespace {

QString noMemory() {
    return tr("there is not enough memory");
}

QString resultProblem(const ResizePlan &plan) {
    if (exceedsScaleLimit(plan) || exceedsSideLimit(resultSize(plan)))
        return tr("the result would be too large");
    return noMemory();
}

QString tooLarge(qint64 limit, qint64 reached, int quality) {
    return tr("does not fit in %1 bytes: %2 bytes at quality %3")
        .arg(limit)
        .arg(reached)
        .arg(quality);
}

// The pixels' encoder, as the result's format has it for the filter.
ImageEncoder encoderFor(const BatchSettings &settings) {
    return writeFormat(settings.format).encoder(settings.filter);
}

QString notEncoded(OutputFormat format) {
    return tr("the result could not be encoded as %1").arg(formatName(format));
}

// An absurd target is left to the whole decode; its result is then refused as too large.
bool reducible(const QSize &scaled) {
    return scaled.isValid() && qint64(scaled.width()) * scaled.height() <= maxSourcePixels;
}

// What the photo's format says its decode holds, as decode() then decodes it.
qint64 peakOf(const SourceHeader &header, const QSize &scaled, ResizeFilter filter,
              bool fullDecode) {
    if (!header.problem.isEmpty() || !header.format)
        return 0;
    return header.format->peakBytes(header, scaled, filter, fullDecode || !reducible(scaled));
}

} // namespace

QStringList sourcePaths(const QList<BatchEntry> &entries) {
    QStringList paths;
    for (const BatchEntry &entry : entries)
        paths << entry.path;
    return paths;
}

QSize plannedScale(const QSize &fullSize, const BatchSettings &settings) {
    return batchPlan(fullSize, settings).scaled;
}

BatchPipeline::BatchPipeline(const QList<BatchEntry> &entries, const BatchSettings &settings,
                             QObject *parent)
    : QObject(parent), entries(entries), settings(settings), guard(sourcePaths(entries)) {}

BatchPipeline::~BatchPipeline() = default;

void BatchPipeline::start() {
    const int count = int(entries.size());
    outcomes.assign(count, Outcome());
    headers.assign(count, SourceHeader());
    plans.assign(count, ResizePlan());
    listed.assign(count, false);
    cancelRequested = cancelled = false;
    work = std::make_unique<OrderedWork<SourceImage>>(
        count, [this](int index) { return decode(index); }, jobs);
    // What the photos waiting keep of their files is held too.
    const qint64 kept = KeptBytes::reserveFor(memoryBudget);
    work->setBudget(memoryBudget - kept, [this](int index) { return bytesOf(index); });
    work->setOutOfMemory([](int) {
        SourceImage failed;
        failed.problem = noMemory();
        return failed;
    });
    // Entries decoded ahead are dropped at a cancel; results on their way are written.
    work->setEventPerItem(eventPerEntry);
    work->start({[this](int index) { emit entryStarting(index, int(entries.size())); },
                 [this] {
                     cancelled = cancelRequested || (cancelCheck && cancelCheck());
                     return cancelled;
                 },
                 [this](int index, const SourceImage &source) {
                     takeUp(index, source);
                     return pending.index < 0;
                 }},
                [this] { ended(); });
}

void BatchPipeline::ended() {
    mostHeld = work->mostHeld();
    writing.clear();
    emit finished();
}

qint64 BatchPipeline::entryBytes(const SourceHeader &header, const BatchSettings &settings,
                                 bool fullDecode) {
    return peakOf(header, plannedScale(header.fullSize, settings), settings.filter, fullDecode);
}

// On a pool thread, before the entry is decoded: the header the photo was listed
// with (else read here) and the plan made from it are kept for it.
qint64 BatchPipeline::bytesOf(int index) {
    const BatchEntry &entry = entries.at(index);
    // A photo listed earlier may have changed or gone since: a look at its folder
    // tells, and it is then probed again, as an entry listed without a probe is.
    listed[index] = stillAsProbed(entry.path, entry.probe);
    headers[index] = listed[index] ? entry.probe.header : probePhotoKept(entry.path).header;
    const SourceHeader &header = headers[index];
    plans[index] = batchPlan(header.fullSize, settings);
    return peakOf(header, plans[index].scaled, settings.filter, fullDecode);
}

// On a pool thread: the source upright, already at the size it is scaled to.
SourceImage BatchPipeline::decode(int index) {
    const BatchEntry &entry = entries.at(index);
    const SourceHeader header = std::move(headers[index]);
    const QSize scaled = plans[index].scaled;
    if (!header.problem.isEmpty()) {
        SourceImage failed; // as loadSource() gives it, without reading the header again
        failed.fullSize = header.fullSize;
        failed.problem = header.problem;
        return failed;
    }
    // Parsed from the decode's own read unless the listing parsed it already.
    const bool metadata = settings.keepMetadata && !(listed[index] && entry.probe.metadata);
    if (fullDecode || !reducible(scaled))
        return loadSource(entry.path, header, metadata);
    return loadScaledSource(entry.path, header, scaled, settings.filter, metadata);
}

// On the starting thread, in list order, unless cancelled.
void BatchPipeline::takeUp(int index, const SourceImage &source) {
    Outcome &outcome = outcomes[index];
    outcome.taken = true;
    if (source.image.isNull()) {
        outcome.failure = source.problem;
        return;
    }
    if (source.damaged)
        outcome.damage = source.problem;
    ResizePlan plan = plans[index];
    drawRandomOffset(plan, settings);
    const BatchEntry &entry = entries.at(index);
    const QString directory = entry.directory.isEmpty() ? settings.directory : entry.directory;
    // A rule's names tell the result's own size; the box's tell the box.
    const bool box = settings.sizeRule == SizeRule::Box;
    const QSize named = box ? QSize(settings.width, settings.height) : resultSize(plan);
    outcome.output =
        outputFileName(directory, settings.nameTemplate, QFileInfo(entry.path).fileName(),
                       named.width(), named.height(), entry.hash, settings.format);
    outcome.outputKey = folderCase.key(outcome.output);
    // Checked before the question: no answer may let a source be replaced.
    if (guard.namesSource(outcome.output)) {
        outcome.failure = tr("would replace a source");
        return;
    }
    const auto metadata = source.metadata ? source.metadata : entry.probe.metadata;
    pending = Pending{index, source.image, plan, false, metadata};
    work->hold();
    decide();
}

// Later entries wait while an earlier result is on its way to the same name,
// and while the question about this one is open.
void BatchPipeline::decide() {
    const QString &output = outcomes[pending.index].output;
    if (writing.contains(outcomes[pending.index].outputKey))
        return; // written() comes back here
    if (QFile::exists(output)) {
        pending.asking = true;
        // From an event of its own: the answer's dialog runs nothing inside take().
        QMetaObject::invokeMethod(
            this, [this, output] { emit overwriteAsked(output); }, Qt::QueuedConnection);
        return;
    }
    write();
    settle();
}

void BatchPipeline::answerOverwrite(bool replace) {
    if (!pending.asking)
        return;
    pending.asking = false;
    if (replace)
        write();
    else
        outcomes[pending.index].declined = true;
    settle();
}

void BatchPipeline::settle() {
    pending = Pending();
    work->resume();
}

void BatchPipeline::write() {
    const int index = pending.index;
    const QString key = outcomes[index].outputKey;
    ++writing[key];
    work->runBeside(
        [this, index, made = Made{pending.image, pending.plan, pending.metadata}] {
            finish(index, made);
        },
        [this, key] { written(key); });
}

void BatchPipeline::written(const QString &outputKey) {
    if (--writing[outputKey] > 0)
        return;
    writing.remove(outputKey);
    if (pending.index >= 0 && !pending.asking && outcomes[pending.index].outputKey == outputKey)
        decide();
}

// On a pool thread: crop, encode and write one result.
void BatchPipeline::finish(int index, const Made &made) {
    try {
        writeResult(index, made);
    } catch (const std::bad_alloc &) {
        outcomes[index].failure = noMemory();
    }
}

void BatchPipeline::writeResult(int index, const Made &made) {
    Outcome &outcome = outcomes[index];
    const QImage result = batchResult(made.image, made.plan, settings);
    if (result.isNull()) {
        outcome.failure = resultProblem(made.plan);
        return;
    }
    CarriedResult carried;
    outcome.failure = encodeResult(made, result, &carried);
    if (!outcome.failure.isEmpty())
        return;
    const QString &directory = entries.at(index).directory;
    if (!directory.isEmpty() && !QDir().mkpath(directory)) {
        outcome.failure = tr("the folder %1 cannot be made").arg(directory);
        return;
    }
    const WriteResult written = writeResultFile(outcome.output, carried.bytes, resultDate(index));
    outcome.written = written.ok;
    outcome.failure = written.reason;
    if (written.ok)
        outcome.leftOut = carried.leftOut;
}

// The photo's modification time when the result is to keep it, else none.
QDateTime BatchPipeline::resultDate(int index) const {
    if (!settings.keepDate)
        return QDateTime();
    return QFileInfo(entries.at(index).path).fileTime(QFileDevice::FileModificationTime);
}

// The finished file's bytes, metadata included; a reason when there are none. The
// metadata is adjusted once, for every encode the quality search makes.
QString BatchPipeline::encodeResult(const Made &made, const QImage &result,
                                    CarriedResult *carried) const {
    const ResultMetadata blocks = blocksFor(made, result.size());
    QByteArray plain;
    const CarriedResult whole = encodeWhole(blocks, result, settings.quality, &plain);
    if (whole.bytes.isEmpty())
        return notEncoded(settings.format);
    *carried = whole;
    if (settings.maxBytes <= 0 || whole.bytes.size() <= settings.maxBytes)
        return QString();
    // AVIF's metadata went in with its pixels: what they take alone needs an encode without.
    if (plain.isEmpty())
        plain = encoderFor(settings)(result, settings.quality);
    if (plain.isEmpty())
        return notEncoded(settings.format);
    return fitResult(blocks, result, plain, whole.bytes.size() - plain.size(), carried);
}

// Searches the qualities below the one asked for. The metadata takes the same
// room at every quality, so the search sizes the pixels against what it leaves.
QString BatchPipeline::fitResult(const ResultMetadata &blocks, const QImage &result,
                                 const QByteArray &plain, qint64 overhead,
                                 CarriedResult *carried) const {
    const int lowest = writeFormat(settings.format).qualityScale().lowest;
    if (settings.quality <= lowest)
        return tooLarge(settings.maxBytes, plain.size() + overhead, settings.quality);
    const QualitySearch found = encodeWithin(result, settings.quality - 1, settings.maxBytes,
                                             overhead, encoderFor(settings));
    if (found.quality == 0 && found.smallest == 0)
        return notEncoded(settings.format);
    if (found.quality == 0)
        return tooLarge(settings.maxBytes, found.smallest, 1);
    QByteArray fitted = found.bytes;
    *carried = encodeWhole(blocks, result, found.quality, &fitted);
    if (carried->bytes.isEmpty())
        return notEncoded(settings.format);
    if (carried->bytes.size() > settings.maxBytes)
        return tooLarge(settings.maxBytes, carried->bytes.size(), found.quality);
    return QString();
}

// The result's file at quality, metadata included, as its format puts it in.
CarriedResult BatchPipeline::encodeWhole(const ResultMetadata &blocks, const QImage &result,
                                         int quality, QByteArray *plain) const {
    return writeFormat(settings.format)
        .encodeWhole(result, quality, blocks, settings.filter, plain);
}

ResultMetadata BatchPipeline::blocksFor(const Made &made, const QSize &size) const {
    if (!settings.keepMetadata || !made.metadata)
        return ResultMetadata();
    return made.metadata->adjusted(size, settings.stripLocation ? Location::Strip : Location::Keep);
}

BatchReport BatchPipeline::report() const {
    BatchReport report;
    report.cancelled = cancelled;
    for (int i = 0; i < int(outcomes.size()); ++i) {
        const Outcome &outcome = outcomes.at(i);
        const QString &path = entries.at(i).path;
        report.processed += outcome.taken;
        report.written += outcome.written;
        report.declined += outcome.declined;
        if (!outcome.damage.isEmpty())
            report.damaged << BatchProblem{path, QString(), outcome.damage};
        if (!outcome.failure.isEmpty())
            report.failures << BatchProblem{path, outcome.output, outcome.failure};
        if (!outcome.leftOut.isEmpty())
            report.incomplete << BatchProblem{path, outcome.output, outcome.leftOut.join("; ")};
    }
    return report;
}

} // namespace engine
