#pragma once

#include "writeformat.h"

namespace engine {

// Lossy WebP results by libwebp, at libwebp's own quality; the EXIF, XMP and
// profile go in as chunks through libwebpmux (IPTC has no place).
class WebpWriteFormat : public WriteFormat {
  public:
    OutputFormat id() const override { return OutputFormat::WebP; }
    QString name() const override { return QStringLiteral("WebP"); }
    QString keyword() const override { return QStringLiteral("webp"); }
    QString suffix() const override { return QStringLiteral("webp"); }
    QString unavailable() const override;
    int largestSide() const override { return 16383; } // libwebp's WEBP_MAX_DIMENSION
    ImageEncoder encoder(ResizeFilter filter) const override;

  protected:
    CarriedResult withMetadata(const QByteArray &plain,
                               const ResultMetadata &metadata) const override;
};

} // namespace engine
