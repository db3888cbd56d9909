#pragma once

#include "readformat.h"

namespace engine {

// HEIF and HEIC through libheif, from the whole file in memory: the primary
// image's thumbnail when it covers what is asked, else the image whole, both
// already upright (libheif applies their irot and imir boxes).
class HeifReadFormat : public ReadFormat {
  public:
    QString name() const override { return QStringLiteral("HEIF"); }
    QStringList suffixes() const override { return {"heic", "heif"}; }
    bool available() const override;
    bool recognises(const QByteArray &head) const override;
    SourceHeader probe(QIODevice *device) const override;
    DecodedSource decode(const QByteArray &bytes, const SourceHeader &header,
                         const DecodeRequest &request) const override;
    QImage decodeForRow(const QByteArray &bytes, const SourceHeader &header) const override;
    qint64 peakBytes(const SourceHeader &header, const QSize &scaled, ResizeFilter filter,
                     bool fullDecode) const override;
    bool copiesKeptAlpha() const override { return true; } // libheif's own planes
};

} // namespace engine
