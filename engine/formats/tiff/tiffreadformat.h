#pragma once

#include "qtreadformat.h"

namespace engine {

// TIFF by Qt's reader, whole; its first page only. CMYK by libtiff, so that its
// colours go through its profile as a CMYK JPEG's do.
class TiffReadFormat : public QtReadFormat {
  public:
    TiffReadFormat() : QtReadFormat("tiff") {}

    QString name() const override { return QStringLiteral("TIFF"); }
    QStringList suffixes() const override { return {"tif", "tiff"}; }
    bool recognises(const QByteArray &head) const override;
    DecodedSource decode(const QByteArray &bytes, const SourceHeader &header,
                         const DecodeRequest &request) const override;
    QImage decodeForRow(const QByteArray &bytes, const SourceHeader &header) const override;
};

} // namespace engine
