/*
 * Settles one photo's results through a cursor kept between calls: next() stays on a result that
 * must wait or be asked about, and answer() moves past it.
 */
#include "overwritedecision.h"

#include "outputfolder.h"

namespace engine {

OverwriteDecision::Step OverwriteDecision::next(const std::vector<ResultOutcome> &results,
                                                const QHash<QString, int> &writing,
                                                const OutputFolder &folder) {
    while (current < int(results.size())) {
        const ResultOutcome &result = results[current];
        if (!result.failure.isEmpty() || result.sameAs >= 0) {
            ++current;
            continue;
        }
        // Tested before the folder, as a write still under way may not have made its file yet.
        if (writing.contains(result.outputKey))
            return Wait;
        if (folder.exists(result.output)) {
            open = true;
            return Ask;
        }
        let << current++;
    }
    return Done;
}

// Needs a preceding Ask, as current must index a result.
void OverwriteDecision::answer(bool replace, std::vector<ResultOutcome> &results) {
    open = false;
    results[current].replacing = replace;
    if (replace)
        let << current++;
    else
        results[current++].declined = true;
}

} // namespace engine
