#pragma once

#include "batchsettings.h"
#include "imagesource.h"
#include "resize.h"

#include <QList>

#include <vector>

namespace engine {

// Each entry's plan, made once on a pool thread before its decode: the header
// it was listed with (else probed again), one plan per size, and the bytes its
// decode and its results hold. Then the decode itself, at the size planned.
class BatchPlanning {
  public:
    BatchPlanning(const QList<BatchEntry> &entries, const BatchSettings &settings,
                  const QList<BatchSettings> &sized, const QList<OutputFormat> &formats,
                  bool fullDecode, qint64 entriesBudget);

    // What the entry holds in flight: its decode's peak and its results' share.
    qint64 bytesOf(int index);
    // The source upright, already at the size it is scaled to.
    SourceImage decode(int index);

    const QList<ResizePlan> &plans(int index) const { return planned.at(index); }
    qint64 sizeCost(int index, int size) const { return costs.at(index).value(size); }
    qint64 decodePeak(int index) const { return decodes.at(index); }
    qint64 share(int index) const { return shares.at(index); }

    static qint64 entryBytes(const SourceHeader &header, const BatchSettings &settings,
                             bool fullDecode);

  private:
    const QList<BatchEntry> &entries;
    const BatchSettings &settings;
    const QList<BatchSettings> &sized;  // the settings of each size
    const QList<OutputFormat> &formats; // each size's formats
    bool fullDecode;
    qint64 entriesBudget;              // the budget left for the entries
    std::vector<SourceHeader> headers; // the entry's probe, or read before the decode by its job
    std::vector<QList<ResizePlan>> planned; // one per size, made once with the header
    std::vector<char> listed;               // the entry's probe still holds
    std::vector<QList<qint64>> costs;       // the bytes of each size's job
    std::vector<qint64> decodes;            // the entry's decode peak
    std::vector<qint64> shares;             // what the entry's size jobs may hold at once
};

// The size a source of fullSize is scaled to before any crop (batchPlan's).
QSize plannedScale(const QSize &fullSize, const BatchSettings &settings);

} // namespace engine
