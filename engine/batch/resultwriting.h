#pragma once

#include "batchoutcome.h"
#include "batchsettings.h"
#include "resize.h"
#include "resultmetadata.h"

#include <QDateTime>
#include <QImage>
#include <QList>

#include <memory>

namespace engine {

class OutputFolder;
class PhotoMetadata;

// Makes one size's results of a photo, on a pool thread: the image scaled and
// cut once, then each format encoded and put in place through the run's folder.
class ResultWriting {
  public:
    // What one size's results are made from.
    struct Made {
        QImage image;
        ResizePlan plan;
        std::shared_ptr<const PhotoMetadata> metadata;
        int size = 0;
        QList<int> results;
    };

    ResultWriting(const QList<BatchEntry> &entries, const BatchSettings &settings,
                  const QList<BatchSettings> &sized, const QList<OutputFormat> &formats,
                  const OutputFolder &folder);

    // Each result's outcome is told in results; running out of memory fails
    // those not yet written.
    void write(int index, const Made &made, std::vector<ResultOutcome> &results) const;

    static QString noMemory();

  private:
    void writeResults(int index, const Made &made, std::vector<ResultOutcome> &results) const;
    void writeResult(int index, const QImage &image, const Made &made, int result,
                     const ResultGainMap &gainMap, ResultOutcome &outcome) const;
    ResultGainMap gainMapOf(const Made &made, const ResizePlan &placed, const QImage &image) const;
    QDateTime resultDate(int index) const;

    const QList<BatchEntry> &entries;
    const BatchSettings &settings;
    const QList<BatchSettings> &sized;
    const QList<OutputFormat> &formats;
    const OutputFolder &folder;
};

} // namespace engine
