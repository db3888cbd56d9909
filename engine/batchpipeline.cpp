#include "batchpipeline.h"

#include "jpegencoder.h"
#include "metadata.h"
#include "naming.h"
#include "orderedwork.h"
#include "qualitysearch.h"
#include "resultwriter.h"
#include "scaledsource.h"
#include "translation.h"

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
    if (!plan.valid)
        return tr("the cut method is not known");
    if (exceedsScaleLimit(plan))
        return tr("the result would be too large");
    return noMemory();
}

QString tooLarge(qint64 limit, qint64 reached, int quality) {
    return tr("does not fit in %1 bytes: %2 bytes at quality %3")
        .arg(limit)
        .arg(reached)
        .arg(quality);
}

// Lanczos results keep their chroma whole at high qualities; Smooth ones are
// written by Qt, byte for byte as the window writes them.
JpegEncoder encoderFor(ResizeFilter filter) {
    return filter == ResizeFilter::Lanczos ? encodeJpegLibjpeg : encodeJpeg;
}

qint64 pixelBytes(const QSize &size) {
    return size.isValid() ? 4 * qint64(size.width()) * size.height() : 0;
}

} // namespace

QStringList sourcePaths(const QList<BatchEntry> &entries) {
    QStringList paths;
    for (const BatchEntry &entry : entries)
        paths << entry.path;
    return paths;
}

QSize plannedScale(const QSize &fullSize, const BatchSettings &settings) {
    // The offset of "Random" does not change the scale, and must not be drawn here.
    const bool random = settings.cutMethod == QLatin1String("Random");
    return planResize(fullSize, settings.width, settings.height, settings.keepAspect,
                      random ? QStringLiteral("Begin") : settings.cutMethod, settings.shrinkOnly,
                      settings.filter)
        .scaled;
}

BatchPipeline::BatchPipeline(const QList<BatchEntry> &entries, const BatchSettings &settings)
    : entries(entries), settings(settings), guard(sourcePaths(entries)) {}

BatchReport BatchPipeline::run() {
    const int count = int(entries.size());
    outcomes.assign(count, Outcome());
    cancelled = false;
    OrderedWork<SourceImage> work(
        count, [this](int index) { return decode(index); }, jobs);
    work.setBudget(memoryBudget, [this](int index) { return bytesOf(index); });
    work.setOutOfMemory([](int) {
        SourceImage failed;
        failed.problem = noMemory();
        return failed;
    });
    for (int i = 0; i < count; ++i) {
        if (entryStarting && !entryStarting(i, count)) {
            cancelled = true;
            break;
        }
        take(i, work.take(i), work);
    }
    // Entries decoded ahead are dropped; results on their way are written.
    work.finish();
    mostHeld = work.mostHeld();
    writing.clear();
    return report();
}

qint64 BatchPipeline::entryBytes(const SourceHeader &header, const QSize &scaled, bool fullDecode) {
    if (!header.problem.isEmpty())
        return 0;
    // A reduced decode covers the scaled size up to three times each way.
    const QSize decoded =
        fullDecode ? header.fullSize : header.fullSize.boundedTo(scaled * 3).expandedTo(scaled);
    return pixelBytes(decoded) + pixelBytes(scaled);
}

// On a pool thread, before the entry is decoded.
qint64 BatchPipeline::bytesOf(int index) const {
    const SourceHeader header = readSourceHeader(entries.at(index).path);
    return entryBytes(header, plannedScale(header.fullSize, settings), fullDecode);
}

// On a pool thread: the source upright, already at the size it is scaled to.
SourceImage BatchPipeline::decode(int index) const {
    const QString &path = entries.at(index).path;
    const SourceHeader header = readSourceHeader(path);
    const QSize scaled = plannedScale(header.fullSize, settings);
    // An absurd target is left to the whole decode; its result is then refused as too large.
    const bool sane =
        scaled.isValid() && qint64(scaled.width()) * scaled.height() <= maxSourcePixels;
    if (fullDecode || !sane || !header.problem.isEmpty())
        return loadSource(path);
    return loadScaledSource(path, header, scaled, settings.filter);
}

// On the calling thread, in list order.
void BatchPipeline::take(int index, SourceImage source, OrderedWork<SourceImage> &work) {
    Outcome &outcome = outcomes[index];
    outcome.taken = true;
    if (source.image.isNull()) {
        outcome.failure = source.problem;
        return;
    }
    if (source.damaged)
        outcome.damage = source.problem;
    const ResizePlan plan =
        planResize(source.fullSize, settings.width, settings.height, settings.keepAspect,
                   settings.cutMethod, settings.shrinkOnly, settings.filter);
    const BatchEntry &entry = entries.at(index);
    const QString directory = entry.directory.isEmpty() ? settings.directory : entry.directory;
    outcome.output =
        outputFileName(directory, settings.nameTemplate, QFileInfo(entry.path).fileName(),
                       settings.width, settings.height, entry.hash);
    if (!plan.valid) {
        outcome.failure = resultProblem(plan);
        return;
    }
    if (!mayWrite(index, outcome.output))
        return;
    const QImage image = source.image;
    writing.insert(outcome.output,
                   work.runBeside([this, index, image, plan] { finish(index, image, plan); }));
}

bool BatchPipeline::mayWrite(int index, const QString &output) {
    Outcome &outcome = outcomes[index];
    // Checked before the question: no answer may let a source be replaced.
    if (guard.namesSource(output)) {
        outcome.failure = tr("would replace a source");
        return false;
    }
    // An earlier result of this run may still be on its way to the same name.
    if (writing.contains(output))
        writing.take(output).waitForFinished();
    if (QFile::exists(output) && !(confirmOverwrite && confirmOverwrite(output))) {
        outcome.declined = true;
        return false;
    }
    return true;
}

// On a pool thread: crop, encode and write one result.
void BatchPipeline::finish(int index, const QImage &scaled, const ResizePlan &plan) {
    try {
        writeResult(index, scaled, plan);
    } catch (const std::bad_alloc &) {
        outcomes[index].failure = noMemory();
    }
}

void BatchPipeline::writeResult(int index, const QImage &scaled, const ResizePlan &plan) {
    Outcome &outcome = outcomes[index];
    const QImage result = applyResizePlan(scaled, plan, settings.filter);
    if (result.isNull()) {
        outcome.failure = resultProblem(plan);
        return;
    }
    QByteArray bytes;
    outcome.failure = encodeResult(index, result, &bytes);
    if (!outcome.failure.isEmpty())
        return;
    const QString &directory = entries.at(index).directory;
    if (!directory.isEmpty() && !QDir().mkpath(directory)) {
        outcome.failure = tr("the folder %1 cannot be made").arg(directory);
        return;
    }
    const WriteResult written = writeResultFile(outcome.output, bytes, resultDate(index));
    outcome.written = written.ok;
    outcome.failure = written.reason;
}

// The photo's modification time when the result is to keep it, else none.
QDateTime BatchPipeline::resultDate(int index) const {
    if (!settings.keepDate)
        return QDateTime();
    return QFileInfo(entries.at(index).path).fileTime(QFileDevice::FileModificationTime);
}

// The finished file's bytes, metadata included; a reason when there are none.
QString BatchPipeline::encodeResult(int index, const QImage &result, QByteArray *bytes) const {
    *bytes = encoderFor(settings.filter)(result, settings.quality);
    if (bytes->isEmpty())
        return tr("the result could not be encoded as JPEG");
    const QByteArray whole = withMetadata(index, *bytes, result.size());
    if (settings.maxBytes <= 0 || whole.size() <= settings.maxBytes) {
        *bytes = whole;
        return QString();
    }
    return fitResult(index, result, bytes, whole.size() - bytes->size());
}

// Searches the qualities below the one asked for. The metadata takes the same
// room at every quality, so the search sizes the pixels against what it leaves.
QString BatchPipeline::fitResult(int index, const QImage &result, QByteArray *bytes,
                                 qint64 overhead) const {
    if (settings.quality == 1)
        return tooLarge(settings.maxBytes, bytes->size() + overhead, 1);
    const QualitySearch found = encodeWithin(result, settings.quality - 1, settings.maxBytes,
                                             overhead, encoderFor(settings.filter));
    if (found.quality == 0 && found.smallest == 0)
        return tr("the result could not be encoded as JPEG");
    if (found.quality == 0)
        return tooLarge(settings.maxBytes, found.smallest, 1);
    *bytes = withMetadata(index, found.bytes, result.size());
    if (bytes->size() > settings.maxBytes)
        return tooLarge(settings.maxBytes, bytes->size(), found.quality);
    return QString();
}

QByteArray BatchPipeline::withMetadata(int index, const QByteArray &jpeg, const QSize &size) const {
    if (!settings.keepMetadata || jpeg.isEmpty())
        return jpeg;
    return carryMetadata(entries.at(index).path, jpeg, size,
                         settings.stripLocation ? Location::Strip : Location::Keep);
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
    }
    return report;
}

} // namespace engine
