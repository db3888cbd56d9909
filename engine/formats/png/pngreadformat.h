#pragma once

#include "qtreadformat.h"

namespace engine {

// PNG by libpng itself where the build has it (pngdecoder.h), else by Qt's
// reader; whole, turned upright by its eXIf chunk's orientation.
class PngReadFormat : public QtReadFormat {
  public:
    PngReadFormat() : QtReadFormat("png") {}

    QString name() const override { return QStringLiteral("PNG"); }
    QStringList suffixes() const override { return {"png"}; }
    bool recognises(const QByteArray &head) const override;
    SourceHeader probe(QIODevice *device) const override;
    DecodedSource decode(const QByteArray &bytes, const SourceHeader &header,
                         const DecodeRequest &request) const override;
    QImage decodeForRow(const QByteArray &bytes, const SourceHeader &header) const override;
};

} // namespace engine
