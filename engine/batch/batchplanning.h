#pragma once

#include "batchsettings.h"
#include "imagesource.h"
#include "resize.h"

#include <QList>

#include <memory>

namespace engine {

class KeptShare;

// Each entry's plan, made once on a pool thread before its decode and kept in
// its photo: the header it was listed with (else probed again, its bytes kept in
// share), one plan per size, and the bytes its decode and its results hold.
// Then the decode itself, at the size planned, from the bytes kept if any.
class BatchPlanning {
  public:
    BatchPlanning(const QList<BatchEntry> &entries, const BatchSettings &settings,
                  const QList<BatchSettings> &sized, const QList<OutputFormat> &formats,
                  bool fullDecode, qint64 entriesBudget, std::shared_ptr<KeptShare> share);

    // What the entry holds in flight: its decode's peak and its results' share.
    qint64 bytesOf(int index);
    // The source upright, already at the size it is scaled to.
    SourceImage decode(int index);

    const QList<ResizePlan> &plans(int index) const { return planOf(index).sizes; }
    qint64 sizeCost(int index, int size) const { return planOf(index).costs.value(size); }
    qint64 decodePeak(int index) const { return planOf(index).decodePeak; }
    qint64 share(int index) const { return planOf(index).share; }

    static qint64 entryBytes(const SourceHeader &header, const BatchSettings &settings,
                             bool fullDecode);

  private:
    Photo &photo(int index) const { return *entries.at(index).photo; }
    const PhotoPlan &planOf(int index) const { return photo(index).plan(); }
    PhotoPlan planFor(const SourceHeader &header) const;

    const QList<BatchEntry> &entries;
    const BatchSettings &settings;
    const QList<BatchSettings> &sized;  // the settings of each size
    const QList<OutputFormat> &formats; // each size's formats
    bool fullDecode;
    qint64 entriesBudget; // the budget left for the entries
    std::shared_ptr<KeptShare> kept;
};

// The size a source of fullSize is scaled to before any crop (batchPlan's).
QSize plannedScale(const QSize &fullSize, const BatchSettings &settings);

} // namespace engine
