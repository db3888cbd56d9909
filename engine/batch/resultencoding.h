#pragma once

#include "batchsettings.h"
#include "photometadata.h"
#include "resultmetadata.h"

#include <QImage>
#include <QString>

#include <memory>

namespace engine {

// One result's file as its settings ask: their format, at their quality or the
// highest that fits maxBytes, with the photo's metadata adjusted for it and its
// gain map, made for its size, where the format holds one.
class ResultEncoding {
  public:
    explicit ResultEncoding(const BatchSettings &settings) : settings(settings) {}

    // The finished file's bytes, metadata included; a reason when there are none.
    QString encode(const QImage &result, const std::shared_ptr<const PhotoMetadata> &metadata,
                   CarriedResult *carried, const ResultGainMap &gainMap = {}) const;

  private:
    QString fit(const ResultMetadata &blocks, const QImage &result, const QByteArray &plain,
                qint64 overhead, CarriedResult *carried) const;
    CarriedResult whole(const ResultMetadata &blocks, const QImage &result, int quality,
                        QByteArray *plain) const;
    ResultMetadata blocksFor(const std::shared_ptr<const PhotoMetadata> &metadata,
                             const QSize &size, const ResultGainMap &gainMap) const;

    BatchSettings settings;
};

} // namespace engine
