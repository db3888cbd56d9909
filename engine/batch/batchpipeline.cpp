#include "batchpipeline.h"

#include "batchplan.h"
#include "orderedwork.h"
#include "photometadata.h"
#include "resultset.h"

#include <algorithm>

namespace engine {

QStringList sourcePaths(const QList<BatchEntry> &entries) {
    QStringList paths;
    for (const BatchEntry &entry : entries)
        paths << entry.path;
    return paths;
}

BatchPipeline::BatchPipeline(const QList<BatchEntry> &entries, const BatchSettings &settings,
                             QObject *parent)
    : QObject(parent), entries(entries), settings(settings), guard(sourcePaths(entries)) {}

BatchPipeline::~BatchPipeline() = default;

void BatchPipeline::start() {
    outcomes.assign(entries.size(), BatchOutcome());
    sized = sizeSettings(settings);
    formats = resultFormats(settings);
    folder = std::make_unique<OutputFolder>(settings.directory, &guard);
    cancelRequested = cancelled = false;
    // What the photos waiting keep of their files is held too.
    if (!kept)
        kept = std::make_shared<KeptShare>(KeptShare::reserveFor(memoryBudget));
    const qint64 entriesBudget = photosBudget(memoryBudget, *kept);
    planning = std::make_unique<BatchPlanning>(entries, settings, sized, formats, fullDecode,
                                               entriesBudget, kept);
    naming = std::make_unique<ResultNaming>(entries, settings, sized, formats, *folder);
    writer = std::make_unique<ResultWriting>(entries, settings, sized, formats, *folder);
    work = std::make_unique<OrderedWork<SourceImage>>(
        int(entries.size()), [this](int index) { return planning->decode(index); }, jobs);
    work->setBudget(entriesBudget, [this](int index) { return planning->bytesOf(index); });
    work->setOutOfMemory([](int) {
        SourceImage failed;
        failed.problem = ResultWriting::noMemory();
        return failed;
    });
    startWork();
}

void BatchPipeline::startWork() {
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

// Whatever ended the run, no photo keeps its file's bytes past it.
void BatchPipeline::ended() {
    for (const BatchEntry &entry : std::as_const(entries))
        entry.photo->releaseBytes();
    mostHeld = work->mostHeld();
    writing.clear();
    inTurn.clear();
    emit finished();
}

// On the starting thread, in list order, unless cancelled.
void BatchPipeline::takeUp(int index, const SourceImage &source) {
    BatchOutcome &outcome = outcomes[index];
    outcome.taken = true;
    if (source.image.isNull()) {
        outcome.failure = source.problem;
        entries.at(index).photo->setFailed(source.problem);
        return;
    }
    if (source.damaged)
        outcome.damage = source.problem;
    outcome.warning = source.warning;
    QList<ResizePlan> sizePlans = planning->plans(index);
    for (int size = 0; size < sizePlans.size(); ++size)
        drawRandomOffset(sizePlans[size], sized.at(size));
    outcome.results = naming->name(index, sizePlans);
    const auto metadata = source.metadata ? source.metadata : entries.at(index).photo->metadata();
    pending = Pending{index, source.image, sizePlans, {}, metadata};
    work->hold();
    decide();
}

// Later entries wait while an earlier result is on its way to the same name,
// and while the question about one of this entry's results is open.
void BatchPipeline::decide() {
    const std::vector<ResultOutcome> &results = outcomes[pending.index].results;
    switch (pending.decision.next(results, writing, *folder)) {
    case OverwriteDecision::Wait:
        return; // written() comes back here
    case OverwriteDecision::Ask:
        // From an event of its own: the answer's dialog runs nothing inside take().
        QMetaObject::invokeMethod(
            this,
            [this, output = results[pending.decision.asked()].output] {
                emit overwriteAsked(output);
            },
            Qt::QueuedConnection);
        return;
    case OverwriteDecision::Done:
        write();
        settle();
    }
}

void BatchPipeline::answerOverwrite(bool replace) {
    if (!pending.decision.asking())
        return;
    pending.decision.answer(replace, outcomes[pending.index].results);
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
    const qint64 decodeLeft = planning->decodePeak(pending.index) - pending.image.sizeInBytes();
    SizeTurns turns(planning->share(pending.index) + std::max<qint64>(0, decodeLeft));
    for (int size = 0; size < pending.plans.size(); ++size)
        addSize(turns, size);
    if (turns.idle()) {
        entries.at(pending.index).photo->setWritten();
        return;
    }
    turns.keep(work->keepTaken());
    inTurn.insert_or_assign(pending.index, std::move(turns)).first->second.startFitting();
}

void BatchPipeline::addSize(SizeTurns &turns, int size) {
    const int index = pending.index;
    Made made{pending.image, pending.plans.at(size), pending.metadata, size, {}};
    QStringList keys;
    for (int result : pending.decision.approved()) {
        if (result / formatCount() != size)
            continue;
        made.results << result;
        keys << outcomes[index].results[result].outputKey;
        ++writing[keys.last()];
    }
    if (made.results.isEmpty())
        return;
    const qint64 bytes = planning->sizeCost(index, size);
    turns.add(bytes, [this, index, made, keys, bytes] {
        work->runHolding(
            0, [this, index, made] { writer->write(index, made, outcomes[index].results); },
            [this, index, keys, bytes] { sizeWritten(index, keys, bytes); });
    });
}

void BatchPipeline::sizeWritten(int index, const QStringList &outputKeys, qint64 bytes) {
    SizeTurns &turns = inTurn.at(index);
    turns.ended(bytes);
    if (turns.idle()) {
        work->release(turns.kept());
        inTurn.erase(index);
        entries.at(index).photo->setWritten();
    }
    written(outputKeys);
}

void BatchPipeline::written(const QStringList &outputKeys) {
    for (const QString &key : outputKeys) {
        if (--writing[key] <= 0)
            writing.remove(key);
    }
    if (pending.index >= 0 && !pending.decision.asking())
        decide();
}

BatchReport BatchPipeline::report() const {
    BatchReport report;
    report.cancelled = cancelled;
    for (int i = 0; i < int(outcomes.size()); ++i)
        report.add(entries.at(i).path, outcomes.at(i), formats);
    return report;
}

} // namespace engine
