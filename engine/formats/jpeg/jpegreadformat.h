#pragma once

#include "qtreadformat.h"

namespace engine {

// JPEG: the header, orientation and rows by Qt's reader, the photo by libjpeg at
// n/8 (DCT scaling: less work and far less memory than a whole decode). Damage
// is told: a file that ends early, or corrupt data. Too many scans or markers
// (jpeglimits.h) are refused before any of them reads the stream.
class JpegReadFormat : public QtReadFormat {
  public:
    JpegReadFormat() : QtReadFormat("jpeg") {}

    QString name() const override { return QStringLiteral("JPEG"); }
    QStringList suffixes() const override { return {"jpg", "jpeg"}; }
    bool recognises(const QByteArray &head) const override;
    SourceHeader probe(QIODevice *device) const override;
    DecodedSource decode(const QByteArray &bytes, const SourceHeader &header,
                         const DecodeRequest &request) const override;
    QImage decodeForRow(const QByteArray &bytes, const SourceHeader &header) const override;
    // libjpeg decodes at the cheapest n/8 that covers what is asked.
    qint64 peakBytes(const SourceHeader &header, const QSize &scaled, ResizeFilter filter,
                     bool fullDecode) const override;
    qint64 rowPeakBytes(const SourceHeader &header) const override;
    QSize decodedSize(const SourceHeader &header, const DecodeRequest &request) const override;
    PhotoPartRead gainMap(const QByteArray &bytes) const override;
};

} // namespace engine
