#pragma once

#include "qtreadformat.h"

namespace engine {

// WebP: reduced by libwebp's own rescaler while it decodes, to what the result
// needs; whole (and animations) by Qt's plug-in. Turned upright by its EXIF
// chunk's orientation.
class WebpReadFormat : public QtReadFormat {
  public:
    WebpReadFormat() : QtReadFormat("webp") {}

    QString name() const override { return QStringLiteral("WebP"); }
    QStringList suffixes() const override { return {"webp"}; }
    bool recognises(const QByteArray &head) const override;
    SourceHeader probe(QIODevice *device) const override;
    DecodedSource decode(const QByteArray &bytes, const SourceHeader &header,
                         const DecodeRequest &request) const override;
    qint64 peakBytes(const SourceHeader &header, const QSize &scaled, ResizeFilter filter,
                     bool fullDecode) const override;
};

} // namespace engine
