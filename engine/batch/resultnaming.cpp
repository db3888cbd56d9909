#include "resultnaming.h"

#include "batchplan.h"
#include "naming.h"
#include "outputfolder.h"
#include "translation.h"

#include <QFileInfo>

namespace engine {

ResultNaming::ResultNaming(const QList<BatchEntry> &entries, const BatchSettings &settings,
                           const QList<BatchSettings> &sized, const QList<OutputFormat> &formats,
                           const OutputFolder &folder)
    : entries(entries), settings(settings), sized(sized), formats(formats), folder(folder) {}

// A rule's names tell the result's own size; the box's tell the box.
QString ResultNaming::resultName(int index, int result, const QList<ResizePlan> &plans) const {
    const BatchSettings &size = sized.at(result / formatCount());
    const BatchEntry &entry = entries.at(index);
    const QString directory = entry.directory.isEmpty() ? settings.directory : entry.directory;
    const bool box = settings.sizeRule == SizeRule::Box;
    const QSize named =
        box ? QSize(size.width, size.height) : resultSize(plans.at(result / formatCount()));
    return outputFileName(directory, settings.nameTemplate, QFileInfo(entry.path).fileName(),
                          named.width(), named.height(), entry.photo->hash(),
                          formats.at(result % formatCount()));
}

std::vector<ResultOutcome> ResultNaming::name(int index, const QList<ResizePlan> &plans) {
    std::vector<ResultOutcome> results(size_t(plans.size()) * formatCount());
    for (int r = 0; r < int(results.size()); ++r) {
        results[r].output = resultName(index, r, plans);
        results[r].outputKey = folderCase.key(results[r].output);
        check(index, r, results, plans);
    }
    return results;
}

// Two results of one photo that come to the same name (two rule sizes that
// shrink-only made equal) are the same file: written once, named for both.
void ResultNaming::check(int index, int r, std::vector<ResultOutcome> &results,
                         const QList<ResizePlan> &plans) {
    ResultOutcome &result = results[r];
    for (int earlier = 0; earlier < r && result.sameAs < 0; ++earlier) {
        if (results[earlier].outputKey == result.outputKey)
            result.sameAs = earlier;
    }
    // Checked before the question, and again where it is put in place: no
    // answer may let a source be replaced.
    if (result.sameAs < 0 && folder.holdsSource(result.output))
        result.failure = engine::tr("would replace a source");
    if (result.sameAs < 0 && result.failure.isEmpty())
        result.failure = claim(index, result.outputKey);
    if (result.sameAs >= 0 && resultSize(plans.at(r / formatCount())) !=
                                  resultSize(plans.at(result.sameAs / formatCount()))) {
        result.failure = engine::tr("another result of the photo, of another size, has its name");
        result.sameAs = -1;
    }
}

// With distinct names asked for, a name another photo's result took is refused.
QString ResultNaming::claim(int index, const QString &outputKey) {
    if (!settings.distinctNames)
        return QString();
    const int owner = claimed.value(outputKey, index);
    if (owner != index)
        return engine::tr("the result of %1 has this name").arg(entries.at(owner).path);
    claimed.insert(outputKey, index);
    return QString();
}

} // namespace engine
