#pragma once

#include "qtreadformat.h"

namespace engine {

// TIFF by Qt's reader, whole; its first page only.
class TiffReadFormat : public QtReadFormat {
  public:
    TiffReadFormat() : QtReadFormat("tiff") {}

    QString name() const override { return QStringLiteral("TIFF"); }
    QStringList suffixes() const override { return {"tif", "tiff"}; }
    bool recognises(const QByteArray &head) const override;
};

} // namespace engine
