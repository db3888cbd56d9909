#pragma once

#include "jxlcodec.h"
#include "writeformat.h"

namespace engine {

// JPEG XL results by libjxl, the quality mapped to its distance as cjxl maps
// it (100: lossless). The profile is the codestream's colour encoding, so a
// result with metadata is encoded whole with it, its EXIF and XMP as boxes
// (IPTC has no place).
class JxlWriteFormat : public WriteFormat {
  public:
    OutputFormat id() const override { return OutputFormat::Jxl; }
    QString name() const override { return QStringLiteral("JPEG XL"); }
    QString keyword() const override { return QStringLiteral("jxl"); }
    QString suffix() const override { return QStringLiteral("jxl"); }
    QString unavailable() const override;
    // libjxl's effort, 1 (fastest) to 9, as cjxl's -e.
    EffortScale effortScale() const override { return {1, 9, jxlEffort}; }
    ImageEncoder encoder(ResizeFilter filter, int effort) const override;
    // cjxl: about 35 bytes a pixel for 12 megapixels.
    qint64 encoderBytes(qint64 pixels) const override { return 9 * pixels; }
    CarriedResult encodeWhole(const QImage &image, int quality, const ResultMetadata &metadata,
                              ResizeFilter filter, int effort, QByteArray *plain) const override;

  protected:
    CarriedResult withMetadata(const QByteArray &plain,
                               const ResultMetadata &metadata) const override;

  private:
    int effortFor(int effort) const;
};

} // namespace engine
