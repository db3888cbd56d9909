#pragma once

#include "readformat.h"

namespace engine {

// A format read by Qt's image reader (its plug-in): PNG, WebP and TIFF whole or
// scaled by the reader itself, and JPEG's header and rows.
class QtReadFormat : public ReadFormat {
  public:
    explicit QtReadFormat(const QByteArray &qtFormat) : qtFormat(qtFormat) {}

    bool available() const override;
    SourceHeader probe(QIODevice *device) const override;
    DecodedSource decode(const QByteArray &bytes, const SourceHeader &header,
                         const DecodeRequest &request) const override;
    QImage decodeForRow(const QByteArray &bytes, const SourceHeader &header) const override;
    qint64 peakBytes(const SourceHeader &header, const QSize &scaled, ResizeFilter filter,
                     bool fullDecode) const override;

  protected:
    // The stored size Qt's reader is to scale its decode to on its own; invalid:
    // whole. Lanczos takes it whole, to scale it itself.
    static QSize readerScaled(const DecodeRequest &request);
    // The header with the turn of the photo's EXIF block, where Qt's reader gave none.
    SourceHeader turnedByExif(SourceHeader header, const QByteArray &exif) const;

    const QByteArray qtFormat; // QImageReader's name of it
};

} // namespace engine
