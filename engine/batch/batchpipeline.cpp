#include "batchpipeline.h"

#include "batchplan.h"
#include "keptbytes.h"
#include "metadata.h"
#include "naming.h"
#include "orderedwork.h"
#include "photometadata.h"
#include "readformat.h"
#include "resultencoding.h"
#include "resultset.h"
#include "resultwriter.h"
#include "scaledsource.h"
#include "translation.h"
#include "writeformats.h"

#include <QFileInfo>
#include <QTimeZone>

#include <algorithm>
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

QList<ResizePlan> sizePlans(const QSize &fullSize, const QList<BatchSettings> &sized) {
    QList<ResizePlan> plans;
    for (const BatchSettings &size : sized)
        plans << batchPlan(fullSize, size);
    return plans;
}

// The size of the image the size jobs are made from, as decode() decodes it.
QSize decodedAt(const SourceHeader &header, const QList<ResizePlan> &plans, bool fullDecode) {
    const QSize scaled = decodeSize(plans, header.fullSize);
    return fullDecode || !reducible(scaled) ? header.fullSize : scaled;
}

QList<qint64> sizeCosts(const SourceHeader &header, const QList<ResizePlan> &plans,
                        const QList<BatchSettings> &sized, const QList<OutputFormat> &formats,
                        bool fullDecode) {
    if (!header.problem.isEmpty() || !header.format)
        return {};
    return sizesBytes(plans, sized, formats, decodedAt(header, plans, fullDecode));
}

} // namespace

QStringList sourcePaths(const QList<BatchEntry> &entries) {
    QStringList paths;
    for (const BatchEntry &entry : entries)
        paths << entry.path;
    return paths;
}

QSize plannedScale(const QSize &fullSize, const BatchSettings &settings) {
    return decodeSize(sizePlans(fullSize, sizeSettings(settings)), fullSize);
}

BatchPipeline::BatchPipeline(const QList<BatchEntry> &entries, const BatchSettings &settings,
                             QObject *parent)
    : QObject(parent), entries(entries), settings(settings), guard(sourcePaths(entries)) {}

BatchPipeline::~BatchPipeline() = default;

void BatchPipeline::start() {
    const int count = int(entries.size());
    outcomes.assign(count, Outcome());
    headers.assign(count, SourceHeader());
    plans.assign(count, QList<ResizePlan>());
    sized = sizeSettings(settings);
    formats = resultFormats(settings);
    listed.assign(count, false);
    claimed.clear();
    folder = std::make_unique<OutputFolder>(settings.directory, &guard);
    cancelRequested = cancelled = false;
    work = std::make_unique<OrderedWork<SourceImage>>(
        count, [this](int index) { return decode(index); }, jobs);
    // What the photos waiting keep of their files is held too.
    const qint64 kept = KeptBytes::reserveFor(memoryBudget);
    entriesBudget = memoryBudget - kept;
    costs.assign(count, QList<qint64>());
    shares.assign(count, 0);
    decodes.assign(count, 0);
    work->setBudget(entriesBudget, [this](int index) { return bytesOf(index); });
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
    inTurn.clear();
    emit finished();
}

qint64 BatchPipeline::entryBytes(const SourceHeader &header, const BatchSettings &settings,
                                 bool fullDecode) {
    const QList<BatchSettings> sized = sizeSettings(settings);
    const QList<ResizePlan> plans = sizePlans(header.fullSize, sized);
    return peakOf(header, decodeSize(plans, header.fullSize), settings.filter, fullDecode) +
           totalBytes(sizeCosts(header, plans, sized, resultFormats(settings), fullDecode));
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
    plans[index] = sizePlans(header.fullSize, sized);
    costs[index] = sizeCosts(header, plans[index], sized, formats, fullDecode);
    decodes[index] =
        peakOf(header, decodeSize(plans[index], header.fullSize), settings.filter, fullDecode);
    shares[index] = resultsShare(costs[index], decodes[index], entriesBudget);
    return decodes[index] + shares[index];
}

// On a pool thread: the source upright, already at the size it is scaled to.
SourceImage BatchPipeline::decode(int index) {
    const BatchEntry &entry = entries.at(index);
    const SourceHeader header = std::move(headers[index]);
    const QSize scaled = decodeSize(plans[index], header.fullSize);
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
    outcome.warning = source.warning;
    QList<ResizePlan> sizePlans = plans[index];
    for (int size = 0; size < sizePlans.size(); ++size)
        drawRandomOffset(sizePlans[size], sized.at(size));
    nameResults(index, sizePlans);
    const auto metadata = source.metadata ? source.metadata : entries.at(index).probe.metadata;
    pending = Pending{index, source.image, sizePlans, 0, false, {}, metadata};
    work->hold();
    decide();
}

// A rule's names tell the result's own size; the box's tell the box.
QString BatchPipeline::resultName(int index, int result, const QList<ResizePlan> &plans) const {
    const BatchSettings &size = sized.at(result / formatCount());
    const BatchEntry &entry = entries.at(index);
    const QString directory = entry.directory.isEmpty() ? settings.directory : entry.directory;
    const bool box = settings.sizeRule == SizeRule::Box;
    const QSize named =
        box ? QSize(size.width, size.height) : resultSize(plans.at(result / formatCount()));
    return outputFileName(directory, settings.nameTemplate, QFileInfo(entry.path).fileName(),
                          named.width(), named.height(), entry.hash,
                          formats.at(result % formatCount()));
}

// Two results of one photo that come to the same name (two rule sizes that
// shrink-only made equal) are the same file: written once, named for both.
void BatchPipeline::nameResults(int index, const QList<ResizePlan> &plans) {
    std::vector<ResultOutcome> &results = outcomes[index].results;
    results.assign(size_t(plans.size()) * formatCount(), ResultOutcome());
    for (int r = 0; r < int(results.size()); ++r) {
        ResultOutcome &result = results[r];
        result.output = resultName(index, r, plans);
        result.outputKey = folderCase.key(result.output);
        for (int earlier = 0; earlier < r && result.sameAs < 0; ++earlier) {
            if (results[earlier].outputKey == result.outputKey)
                result.sameAs = earlier;
        }
        // Checked before the question, and again where it is put in place: no
        // answer may let a source be replaced.
        if (result.sameAs < 0 && folder->holdsSource(result.output))
            result.failure = tr("would replace a source");
        if (result.sameAs < 0 && result.failure.isEmpty())
            result.failure = claim(index, result.outputKey);
        if (result.sameAs >= 0 && resultSize(plans.at(r / formatCount())) !=
                                      resultSize(plans.at(result.sameAs / formatCount()))) {
            result.failure = tr("another result of the photo, of another size, has its name");
            result.sameAs = -1;
        }
    }
}

// With distinct names asked for, a name another photo's result took is refused.
QString BatchPipeline::claim(int index, const QString &outputKey) {
    if (!settings.distinctNames)
        return QString();
    const int owner = claimed.value(outputKey, index);
    if (owner != index)
        return engine::tr("the result of %1 has this name").arg(entries.at(owner).path);
    claimed.insert(outputKey, index);
    return QString();
}

// Later entries wait while an earlier result is on its way to the same name,
// and while the question about one of this entry's results is open.
void BatchPipeline::decide() {
    const std::vector<ResultOutcome> &results = outcomes[pending.index].results;
    while (pending.next < int(results.size())) {
        const ResultOutcome &result = results[pending.next];
        if (!result.failure.isEmpty() || result.sameAs >= 0) {
            ++pending.next;
            continue;
        }
        if (writing.contains(result.outputKey))
            return; // written() comes back here
        if (folder->exists(result.output)) {
            pending.asking = true;
            // From an event of its own: the answer's dialog runs nothing inside take().
            QMetaObject::invokeMethod(
                this, [this, output = result.output] { emit overwriteAsked(output); },
                Qt::QueuedConnection);
            return;
        }
        approve();
    }
    write();
    settle();
}

void BatchPipeline::approve() {
    pending.approved << pending.next++;
}

void BatchPipeline::answerOverwrite(bool replace) {
    if (!pending.asking)
        return;
    pending.asking = false;
    outcomes[pending.index].results[pending.next].replacing = replace;
    if (replace)
        approve();
    else
        outcomes[pending.index].results[pending.next++].declined = true;
    decide();
}

void BatchPipeline::settle() {
    pending = Pending();
    work->resume();
}

// One job per size: its image is scaled once for all of its formats. They run
// in turn within the photo's share, and its bytes go when the last has ended.
void BatchPipeline::write() {
    // Decoded, the photo holds its image: the rest of the decode's peak is free for them.
    const qint64 decodeLeft = decodes.at(pending.index) - pending.image.sizeInBytes();
    SizeTurns turns(shares.at(pending.index) + std::max<qint64>(0, decodeLeft));
    for (int size = 0; size < pending.plans.size(); ++size)
        addSize(turns, size);
    if (turns.idle())
        return;
    turns.keep(work->keepTaken());
    inTurn.insert_or_assign(pending.index, std::move(turns)).first->second.startFitting();
}

void BatchPipeline::addSize(SizeTurns &turns, int size) {
    const int index = pending.index;
    Made made{pending.image, pending.plans.at(size), pending.metadata, size, {}};
    QStringList keys;
    for (int result : std::as_const(pending.approved)) {
        if (result / formatCount() != size)
            continue;
        made.results << result;
        keys << outcomes[index].results[result].outputKey;
        ++writing[keys.last()];
    }
    if (made.results.isEmpty())
        return;
    const qint64 bytes = costs.at(index).value(size);
    turns.add(bytes, [this, index, made, keys, bytes] {
        work->runHolding(
            0, [this, index, made] { finish(index, made); },
            [this, index, keys, bytes] { sizeWritten(index, keys, bytes); });
    });
}

void BatchPipeline::sizeWritten(int index, const QStringList &outputKeys, qint64 bytes) {
    SizeTurns &turns = inTurn.at(index);
    turns.ended(bytes);
    if (turns.idle()) {
        work->release(turns.kept());
        inTurn.erase(index);
    }
    written(outputKeys);
}

void BatchPipeline::written(const QStringList &outputKeys) {
    for (const QString &key : outputKeys) {
        if (--writing[key] <= 0)
            writing.remove(key);
    }
    if (pending.index >= 0 && !pending.asking)
        decide();
}

// On a pool thread: one size's results, each encoded and written.
void BatchPipeline::finish(int index, const Made &made) {
    try {
        writeResults(index, made);
    } catch (const std::bad_alloc &) {
        for (int result : made.results) {
            ResultOutcome &outcome = outcomes[index].results[result];
            if (!outcome.written && outcome.failure.isEmpty())
                outcome.failure = noMemory();
        }
    }
}

void BatchPipeline::writeResults(int index, const Made &made) {
    QImage image = batchResult(made.image, made.plan, sized.at(made.size));
    // JPEG's writers put the image's own density into the JFIF header.
    if (settings.density > 0 && !image.isNull()) {
        const int perMetre = qRound(settings.density / 0.0254);
        image.setDotsPerMeterX(perMetre);
        image.setDotsPerMeterY(perMetre);
    }
    for (int result : made.results) {
        if (image.isNull())
            outcomes[index].results[result].failure = resultProblem(made.plan);
        else
            writeResult(index, result, image, made);
    }
}

void BatchPipeline::writeResult(int index, int result, const QImage &image, const Made &made) {
    ResultOutcome &outcome = outcomes[index].results[result];
    BatchSettings encoding = sized.at(made.size);
    encoding.format = formats.at(result % formatCount());
    CarriedResult carried;
    outcome.failure = ResultEncoding(encoding).encode(image, made.metadata, &carried);
    if (!outcome.failure.isEmpty())
        return;
    const QString &directory = entries.at(index).directory;
    if (!directory.isEmpty())
        outcome.failure = folder->makeFolder(directory);
    if (!outcome.failure.isEmpty())
        return;
    const WriteResult written =
        folder->put(outcome.output, carried.bytes, resultDate(index), outcome.replacing);
    outcome.written = written.ok;
    outcome.failure = written.reason;
    if (!written.ok)
        return;
    outcome.leftOut = carried.leftOut;
    outcome.size = image.size();
    outcome.bytes = carried.bytes.size();
}

// The photo's modification time when the result is to keep it, else none.
QDateTime BatchPipeline::resultDate(int index) const {
    if (!settings.keepDate)
        return QDateTime();
    const QFileInfo photo(entries.at(index).path);
    const QDateTime modified = photo.fileTime(QFileDevice::FileModificationTime);
    // Qt gives a time of exactly 1970-01-01 00:00 UTC as none; the photo has it.
    if (!modified.isValid() && photo.exists())
        return QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc());
    return modified;
}

// A result that took an earlier one's name is reported as that one.
PhotoResults BatchPipeline::photoResults(int index) const {
    const Outcome &outcome = outcomes.at(index);
    PhotoResults photo{entries.at(index).path, {}, {}, {}};
    if (!outcome.failure.isEmpty())
        photo.problems << outcome.failure;
    for (int r = 0; r < int(outcome.results.size()); ++r) {
        const ResultOutcome &own = outcome.results.at(r);
        const ResultOutcome &result = own.sameAs >= 0 ? outcome.results.at(own.sameAs) : own;
        if (result.written)
            photo.results << ResultFile{result.output, result.size, formats.at(r % formatCount()),
                                        result.bytes};
        else if (own.sameAs < 0 && !result.failure.isEmpty())
            photo.problems << result.failure + QLatin1String(" (") + result.output +
                                  QLatin1Char(')');
        else if (own.sameAs < 0 && result.declined)
            photo.kept << result.output;
    }
    return photo;
}

void BatchPipeline::addOutcome(int index, BatchReport &report) const {
    const Outcome &outcome = outcomes.at(index);
    const QString &path = entries.at(index).path;
    report.processed += outcome.taken;
    if (outcome.taken)
        report.photos << photoResults(index);
    if (!outcome.damage.isEmpty())
        report.damaged << BatchProblem{path, QString(), outcome.damage};
    if (!outcome.failure.isEmpty())
        report.failures << BatchProblem{path, QString(), outcome.failure};
    if (!outcome.warning.isEmpty())
        report.warnings << BatchProblem{path, QString(), outcome.warning};
    for (const ResultOutcome &result : outcome.results) {
        report.written += result.written;
        report.declined += result.declined;
        if (!result.failure.isEmpty())
            report.failures << BatchProblem{path, result.output, result.failure};
        if (!result.leftOut.isEmpty())
            report.incomplete << BatchProblem{path, result.output, result.leftOut.join("; ")};
    }
}

BatchReport BatchPipeline::report() const {
    BatchReport report;
    report.cancelled = cancelled;
    for (int i = 0; i < int(outcomes.size()); ++i)
        addOutcome(i, report);
    return report;
}

} // namespace engine
