#pragma once

#include "qtreadformat.h"

namespace engine {

// GIF by Qt's reader: its first frame, as an animated WebP gives its first; the
// transparent colour is its alpha.
class GifReadFormat : public QtReadFormat {
  public:
    GifReadFormat() : QtReadFormat("gif") {}

    QString name() const override { return QStringLiteral("GIF"); }
    QStringList suffixes() const override { return {"gif"}; }
    bool recognises(const QByteArray &head) const override;
    SourceHeader probe(QIODevice *device) const override;
    DecodedSource decode(const QByteArray &bytes, const SourceHeader &header,
                         const DecodeRequest &request) const override;
    QImage decodeForRow(const QByteArray &bytes, const SourceHeader &header) const override;
};

} // namespace engine
