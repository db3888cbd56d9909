#pragma once

#include "webpencoder.h"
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
    bool holdsAlpha() const override { return true; }
    int largestSide() const override { return 16383; } // libwebp's WEBP_MAX_DIMENSION
    // libwebp's method, 0 (fastest) to 6, as sharp's effort for WebP.
    EffortScale effortScale() const override { return {0, 6, webpMethod}; }
    // libwebp holds half the pixels' bytes (measured), with margin.
    qint64 encoderBytes(qint64 pixels) const override { return 2 * pixels; }
    ImageEncoder encoder(ResizeFilter filter, int effort) const override;

  protected:
    CarriedResult withMetadata(const QByteArray &plain,
                               const ResultMetadata &metadata) const override;
};

} // namespace engine
