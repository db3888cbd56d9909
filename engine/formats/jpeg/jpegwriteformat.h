#pragma once

#include "writeformat.h"

namespace engine {

// JPEG results: Lanczos ones by libjpeg (full chroma from quality 90 up),
// Smooth ones by Qt, byte for byte as the window writes them; the quality is
// on Qt's scale for both. The metadata goes in as the JPEG's own segments, a
// gain map after the image, listed in an MPF segment.
class JpegWriteFormat : public WriteFormat {
  public:
    OutputFormat id() const override { return OutputFormat::Jpeg; }
    QString name() const override { return QStringLiteral("JPEG"); }
    QString keyword() const override { return QStringLiteral("jpeg"); }
    QString suffix() const override { return QStringLiteral("jpg"); }
    QString unavailable() const override { return QString(); }
    bool keepsSuffix(const QString &suffix) const override;
    bool holdsGainMap() const override { return true; }
    ImageEncoder encoder(ResizeFilter filter, int effort) const override;

  protected:
    CarriedResult withMetadata(const QByteArray &plain,
                               const ResultMetadata &metadata) const override;
};

} // namespace engine
