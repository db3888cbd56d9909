#include "resultwriting.h"

#include "batchplan.h"
#include "outputfolder.h"
#include "photometadata.h"
#include "resultencoding.h"
#include "translation.h"
#include "writeformats.h"

#include <QFileInfo>
#include <QTimeZone>

#include <new>

namespace engine {

namespace {

QString resultProblem(const ResizePlan &plan) {
    if (exceedsScaleLimit(plan) || exceedsSideLimit(resultSize(plan)))
        return tr("the result would be too large");
    return ResultWriting::noMemory();
}

} // namespace

ResultWriting::ResultWriting(const QList<BatchEntry> &entries, const BatchSettings &settings,
                             const QList<BatchSettings> &sized, const QList<OutputFormat> &formats,
                             const OutputFolder &folder)
    : entries(entries), settings(settings), sized(sized), formats(formats), folder(folder) {}

QString ResultWriting::noMemory() {
    return engine::tr("there is not enough memory");
}

void ResultWriting::write(int index, const Made &made, std::vector<ResultOutcome> &results) const {
    try {
        writeResults(index, made, results);
    } catch (const std::bad_alloc &) {
        for (int result : made.results) {
            ResultOutcome &outcome = results[result];
            if (!outcome.written && outcome.failure.isEmpty())
                outcome.failure = noMemory();
        }
    }
}

void ResultWriting::writeResults(int index, const Made &made,
                                 std::vector<ResultOutcome> &results) const {
    ResizePlan placed;
    QImage image = batchResult(made.image, made.plan, sized.at(made.size), &placed);
    // JPEG's writers put the image's own density into the JFIF header.
    if (settings.density > 0 && !image.isNull()) {
        const int perMetre = qRound(settings.density / 0.0254);
        image.setDotsPerMeterX(perMetre);
        image.setDotsPerMeterY(perMetre);
    }
    const ResultGainMap gainMap = gainMapOf(made, placed, image);
    for (int result : made.results) {
        if (image.isNull())
            results[result].failure = resultProblem(made.plan);
        else
            writeResult(index, image, made, result, gainMap, results[result]);
    }
}

// Made once for the size's results, when one of their formats holds it.
ResultGainMap ResultWriting::gainMapOf(const Made &made, const ResizePlan &placed,
                                       const QImage &image) const {
    const BatchSettings &size = sized.at(made.size);
    QList<OutputFormat> written;
    for (int result : made.results)
        written << formats.at(result % int(formats.size()));
    if (!anyHoldsGainMap(written) || image.isNull() || !size.keepMetadata || !made.metadata ||
        !made.metadata->hasGainMap())
        return ResultGainMap();
    if (image.size() != resultSize(placed))
        return ResultGainMap{{}, {}, engine::tr("the gain map (it has nothing for the margins)")};
    return made.metadata->gainMapFor(placed, size.quality);
}

void ResultWriting::writeResult(int index, const QImage &image, const Made &made, int result,
                                const ResultGainMap &gainMap, ResultOutcome &outcome) const {
    BatchSettings encoding = sized.at(made.size);
    encoding.format = formats.at(result % int(formats.size()));
    CarriedResult carried;
    outcome.failure = ResultEncoding(encoding).encode(image, made.metadata, &carried, gainMap);
    if (!outcome.failure.isEmpty())
        return;
    const QString &directory = entries.at(index).directory;
    if (!directory.isEmpty())
        outcome.failure = folder.makeFolder(directory);
    if (!outcome.failure.isEmpty())
        return;
    const WriteResult written =
        folder.put(outcome.output, carried.bytes, resultDate(index), outcome.replacing);
    outcome.written = written.ok;
    outcome.failure = written.reason;
    if (!written.ok)
        return;
    outcome.leftOut = carried.leftOut;
    outcome.size = image.size();
    outcome.bytes = carried.bytes.size();
}

// The photo's modification time when the result is to keep it, else none.
QDateTime ResultWriting::resultDate(int index) const {
    if (!settings.keepDate)
        return QDateTime();
    const QFileInfo photo(entries.at(index).path);
    const QDateTime modified = photo.fileTime(QFileDevice::FileModificationTime);
    // Qt gives a time of exactly 1970-01-01 00:00 UTC as none; the photo has it.
    if (!modified.isValid() && photo.exists())
        return QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc());
    return modified;
}

} // namespace engine
