#pragma once

#include "avifencoder.h"
#include "writeformat.h"

namespace engine {

// AVIF results by libheif's AV1 encoder, at libheif's lossy quality. The
// container takes the EXIF, XMP and profile only as the pixels are encoded, so
// a result with metadata is encoded whole once more (IPTC has no place).
class AvifWriteFormat : public WriteFormat {
  public:
    OutputFormat id() const override { return OutputFormat::Avif; }
    QString name() const override { return QStringLiteral("AVIF"); }
    QString keyword() const override { return QStringLiteral("avif"); }
    QString suffix() const override { return QStringLiteral("avif"); }
    QString unavailable() const override;
    bool holdsAlpha() const override { return true; }
    // sharp's effort for AVIF, 0 (fastest) to 9: libaom's speed is 9 less it.
    EffortScale effortScale() const override { return {0, 9, 9 - avifSpeed}; }
    // libheif's AV1 encoder holds five times the pixels' bytes (measured), with margin.
    qint64 encoderBytes(qint64 pixels) const override { return 6 * pixels; }
    ImageEncoder encoder(ResizeFilter filter, int effort) const override;
    CarriedResult encodeWhole(const QImage &image, int quality, const ResultMetadata &metadata,
                              ResizeFilter filter, int effort, QByteArray *plain) const override;

  protected:
    CarriedResult withMetadata(const QByteArray &plain,
                               const ResultMetadata &metadata) const override;
};

} // namespace engine
