#pragma once

#include "readformat.h"

namespace engine {

// JPEG XL through libjxl, the bare codestream and the container alike: decoded
// whole (libjxl gives no cheaper reduced decode of every file), in 8 bits a
// channel, and turned upright by the codestream's own orientation.
class JxlReadFormat : public ReadFormat {
  public:
    QString name() const override { return QStringLiteral("JPEG XL"); }
    QStringList suffixes() const override { return {"jxl"}; }
    bool available() const override;
    bool recognises(const QByteArray &head) const override;
    SourceHeader probe(QIODevice *device) const override;
    DecodedSource decode(const QByteArray &bytes, const SourceHeader &header,
                         const DecodeRequest &request) const override;
    QImage decodeForRow(const QByteArray &bytes, const SourceHeader &header) const override;
    qint64 peakBytes(const SourceHeader &header, const QSize &scaled, ResizeFilter filter,
                     bool fullDecode) const override;
    // cjxl compresses the EXIF and XMP boxes, which exiv2 0.27 does not read.
    PackedMetadata packedMetadata(const QByteArray &bytes) const override;
};

} // namespace engine
