/*
 * Makes one photo's result in memory: the header gives the full size, batchPlan turns that into a
 * plan, and the decoded image goes with the same plan to batchResult.
 */
#include "resultpreview.h"

#include "batchpipeline.h"
#include "batchplan.h"
#include "scaledsource.h"

namespace engine {

QImage resultPreview(const QString &path, const BatchSettings &settings, const PhotoProbe &probe) {
    const SourceHeader header = stillAsProbed(path, probe) ? probe.header : readSourceHeader(path);
    if (!header.problem.isEmpty())
        return QImage();
    const ResizePlan plan = batchPlan(header.fullSize, settings);
    const QSize scaled = plan.scaled;
    // As the batch decodes it: an absurd target is left to the whole decode.
    const bool sane =
        scaled.isValid() && qint64(scaled.width()) * scaled.height() <= maxSourcePixels;
    // Scaling happens during the decode here, so header problems must already be ruled out above.
    const SourceImage source = sane ? loadScaledSource(path, header, scaled, settings.filter)
                                    : loadSource(path, header, false);
    return batchResult(source.image, plan, settings);
}

} // namespace engine
