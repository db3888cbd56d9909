#include "batchplanning.h"

#include "batchplan.h"
#include "keptshare.h"
#include "readformat.h"
#include "resultset.h"
#include "scaledsource.h"
#include "writeformats.h"

namespace engine {

namespace {

// An absurd target is left to the whole decode; its result is then refused as too large.
bool reducible(const QSize &scaled) {
    return scaled.isValid() && qint64(scaled.width()) * scaled.height() <= maxSourcePixels;
}

// Transparency kept is premultiplied where the pixels lie, unless the format
// says that copies them: no copy is flattened onto white. A decode that Qt's
// smooth scaling reduces still has one, made by Qt to premultiply before it
// scales; a whole decode (Lanczos takes every format but JPEG whole) has none.
bool alphaCopied(const SourceHeader &header, const BatchSettings &settings, bool whole) {
    if (!header.alpha || !anyHoldsAlpha(resultFormats(settings)))
        return header.alpha;
    return header.format->copiesKeptAlpha() || (settings.filter == ResizeFilter::Smooth && !whole);
}

// What the photo's format says its decode holds, as decode() then decodes it.
qint64 peakOf(SourceHeader header, const QSize &scaled, const BatchSettings &settings,
              bool fullDecode) {
    if (!header.problem.isEmpty() || !header.format)
        return 0;
    const bool whole = fullDecode || !reducible(scaled);
    header.alpha = alphaCopied(header, settings, whole);
    return header.format->peakBytes(header, scaled, settings.filter, whole);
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
    return sizesBytes(plans, sized, formats, decodedAt(header, plans, fullDecode), header.gainMap);
}

// As loadSource() gives it, without reading the header again.
SourceImage unreadable(const SourceHeader &header) {
    SourceImage failed;
    failed.fullSize = header.fullSize;
    failed.problem = header.problem;
    return failed;
}

} // namespace

QSize plannedScale(const QSize &fullSize, const BatchSettings &settings) {
    return decodeSize(sizePlans(fullSize, sizeSettings(settings)), fullSize);
}

BatchPlanning::BatchPlanning(const QList<BatchEntry> &entries, const BatchSettings &settings,
                             const QList<BatchSettings> &sized, const QList<OutputFormat> &formats,
                             bool fullDecode, qint64 entriesBudget,
                             std::shared_ptr<KeptShare> share)
    : entries(entries), settings(settings), sized(sized), formats(formats), fullDecode(fullDecode),
      entriesBudget(entriesBudget), kept(std::move(share)) {}

qint64 BatchPlanning::entryBytes(const SourceHeader &header, const BatchSettings &settings,
                                 bool fullDecode) {
    const QList<BatchSettings> sized = sizeSettings(settings);
    const QList<ResizePlan> plans = sizePlans(header.fullSize, sized);
    return peakOf(header, decodeSize(plans, header.fullSize), settings, fullDecode) +
           totalBytes(sizeCosts(header, plans, sized, resultFormats(settings), fullDecode));
}

PhotoPlan BatchPlanning::planFor(const SourceHeader &header) const {
    PhotoPlan plan;
    plan.sizes = sizePlans(header.fullSize, sized);
    plan.costs = sizeCosts(header, plan.sizes, sized, formats, fullDecode);
    plan.decodePeak = peakOf(header, decodeSize(plan.sizes, header.fullSize), settings, fullDecode);
    plan.share = resultsShare(plan.costs, plan.decodePeak, entriesBudget);
    return plan;
}

// On a pool thread, before the entry is decoded: the header the photo was listed
// with (else read here) and the plan made from it are kept in the photo.
qint64 BatchPlanning::bytesOf(int index) {
    Photo &photo = this->photo(index);
    // A photo listed earlier may have changed or gone since: a look at its folder
    // tells, and it is then probed again, as an entry listed without a probe is.
    const bool listed = photo.stillAsProbed();
    if (!listed)
        photo.probeFile(kept);
    PhotoPlan plan = planFor(photo.header());
    plan.listed = listed;
    photo.setPlan(plan);
    return plan.decodePeak + plan.share;
}

// On a pool thread, after bytesOf(). The bytes kept go with the decode, which
// lets go of them before its image is scaled.
SourceImage BatchPlanning::decode(int index) {
    Photo &photo = this->photo(index);
    const SourceHeader &header = photo.header();
    const PhotoPlan &plan = photo.plan();
    const QSize scaled = decodeSize(plan.sizes, header.fullSize);
    if (!header.problem.isEmpty()) {
        photo.setFailed(header.problem);
        return unreadable(header);
    }
    // Parsed from the decode's own read unless the listing parsed it already.
    const bool metadata = settings.keepMetadata && !(plan.listed && photo.metadata());
    // Transparency is kept through the decode only for a format that holds it.
    const bool alpha = anyHoldsAlpha(formats);
    SourceImage source = fullDecode || !reducible(scaled)
                             ? loadSource(photo.path(), header, metadata, alpha, photo.takeBytes())
                             : loadScaledSource(photo.path(), header, scaled, settings.filter,
                                                metadata, alpha, photo.takeBytes());
    if (source.image.isNull())
        photo.setFailed(source.problem);
    else
        photo.setDecoded();
    return source;
}

} // namespace engine
