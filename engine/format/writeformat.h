#pragma once

#include "imageencoder.h"
#include "outputformat.h"
#include "resize.h"
#include "resultmetadata.h"
#include "sizerule.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace engine {

// The qualities a format's encoder takes, on its own scale.
struct QualityScale {
    int lowest = 1;
    int highest = 100;
};

// The efforts a format's encoder takes: more CPU time for a smaller file at the
// same quality. None where highest is below lowest; standard is the one used
// when none is asked for.
struct EffortScale {
    int lowest = 0;
    int highest = -1;
    int standard = -1;
};

// One format results are written in: its names, its encoder and quality scale,
// and how the metadata goes in. The formats are listed in writeformats.h.
class WriteFormat {
  public:
    virtual ~WriteFormat() = default;

    virtual OutputFormat id() const = 0;
    virtual QString name() const = 0;    // as users know it: "JPEG"
    virtual QString keyword() const = 0; // as --output-format names it: "jpeg"
    virtual QString suffix() const = 0;  // of the result's file: "jpg"
    // Why this build or machine cannot write it; empty when it can.
    virtual QString unavailable() const = 0;
    // True when a source's extension (any case, without the dot) already names
    // this format's result, so that the result keeps it.
    virtual bool keepsSuffix(const QString &) const { return false; }

    virtual QualityScale qualityScale() const { return QualityScale(); }
    virtual EffortScale effortScale() const { return EffortScale(); }
    // True when its results keep transparency; the others show it on white.
    virtual bool holdsAlpha() const { return false; }
    // True when its results carry a photo's gain map.
    virtual bool holdsGainMap() const { return false; }
    // The longest side its encoder takes, in pixels.
    virtual int largestSide() const { return maxResultSide; }
    // What its encoder holds beside a result of pixels bytes, with the file it makes
    // and that file with the metadata, for the memory budget: measured on a
    // 24-megapixel result, libjpeg well under the pixels' bytes; the rest is margin.
    virtual qint64 encoderBytes(qint64 pixels) const { return pixels; }
    // The pixels alone, at a quality of qualityScale() and an effort of
    // effortScale(); an effort outside it is the standard one.
    virtual ImageEncoder encoder(ResizeFilter filter, int effort) const = 0;
    // The result's file at quality, metadata included. plain holds the pixels'
    // own encode at that quality, made here when empty.
    virtual CarriedResult encodeWhole(const QImage &image, int quality,
                                      const ResultMetadata &metadata, ResizeFilter filter,
                                      int effort, QByteArray *plain) const;

  protected:
    // The metadata put into the pixels' own encode.
    virtual CarriedResult withMetadata(const QByteArray &plain,
                                       const ResultMetadata &metadata) const = 0;
};

} // namespace engine
