#include "batchplanning.h"

#include "batchplan.h"
#include "keptbytes.h"
#include "readformat.h"
#include "resultset.h"
#include "scaledsource.h"

namespace engine {

namespace {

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
    return sizesBytes(plans, sized, formats, decodedAt(header, plans, fullDecode), header.gainMap);
}

} // namespace

QSize plannedScale(const QSize &fullSize, const BatchSettings &settings) {
    return decodeSize(sizePlans(fullSize, sizeSettings(settings)), fullSize);
}

BatchPlanning::BatchPlanning(const QList<BatchEntry> &entries, const BatchSettings &settings,
                             const QList<BatchSettings> &sized, const QList<OutputFormat> &formats,
                             bool fullDecode, qint64 entriesBudget)
    : entries(entries), settings(settings), sized(sized), formats(formats), fullDecode(fullDecode),
      entriesBudget(entriesBudget), headers(entries.size()), planned(entries.size()),
      listed(entries.size(), false), costs(entries.size()), decodes(entries.size(), 0),
      shares(entries.size(), 0) {}

qint64 BatchPlanning::entryBytes(const SourceHeader &header, const BatchSettings &settings,
                                 bool fullDecode) {
    const QList<BatchSettings> sized = sizeSettings(settings);
    const QList<ResizePlan> plans = sizePlans(header.fullSize, sized);
    return peakOf(header, decodeSize(plans, header.fullSize), settings.filter, fullDecode) +
           totalBytes(sizeCosts(header, plans, sized, resultFormats(settings), fullDecode));
}

// On a pool thread, before the entry is decoded: the header the photo was listed
// with (else read here) and the plan made from it are kept for it.
qint64 BatchPlanning::bytesOf(int index) {
    const BatchEntry &entry = entries.at(index);
    // A photo listed earlier may have changed or gone since: a look at its folder
    // tells, and it is then probed again, as an entry listed without a probe is.
    listed[index] = stillAsProbed(entry.path, entry.probe);
    headers[index] = listed[index] ? entry.probe.header : probePhotoKept(entry.path).header;
    const SourceHeader &header = headers[index];
    planned[index] = sizePlans(header.fullSize, sized);
    costs[index] = sizeCosts(header, planned[index], sized, formats, fullDecode);
    decodes[index] =
        peakOf(header, decodeSize(planned[index], header.fullSize), settings.filter, fullDecode);
    shares[index] = resultsShare(costs[index], decodes[index], entriesBudget);
    return decodes[index] + shares[index];
}

// On a pool thread, after bytesOf().
SourceImage BatchPlanning::decode(int index) {
    const BatchEntry &entry = entries.at(index);
    const SourceHeader header = std::move(headers[index]);
    const QSize scaled = decodeSize(planned[index], header.fullSize);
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

} // namespace engine
