/*
 * Recognises a TIFF by its first four bytes, decodes CMYK ones here and leaves the others to
 * QtReadFormat. Both ways of decoding begin with readTiffCmyk, whose cmyk flag picks the path. The
 * ink is converted to sRGB before it is scaled.
 */
#include "tiffreadformat.h"

#include "cmykconversion.h"
#include "tiffcmyk.h"
#include "transformation.h"

namespace engine {

// Either byte order; classic TIFF and BigTIFF.
bool TiffReadFormat::recognises(const QByteArray &head) const {
    // The length is given with each magic because a plain C string would end at its zero byte.
    const QByteArray magic = head.left(4);
    return magic == QByteArray("II*\0", 4) || magic == QByteArray("MM\0*", 4) ||
           magic == QByteArray("II+\0", 4) || magic == QByteArray("MM\0+", 4);
}

// Scaled after the decode, smoothly, as Qt's reader scales a TIFF.
DecodedSource TiffReadFormat::decode(const QByteArray &bytes, const SourceHeader &header,
                                     const DecodeRequest &request) const {
    TiffCmyk cmyk = readTiffCmyk(bytes);
    if (!cmyk.cmyk)
        return QtReadFormat::decode(bytes, header, request);
    // From here on Qt's reader is not tried: null ink gives a result with only the turn set.
    DecodedSource decoded;
    decoded.turn = header.turn;
    if (cmyk.ink.isNull())
        return decoded;
    decoded.warning = convertCmykToSrgb(cmyk.ink, cmyk.profile, false);
    const QSize scaled = readerScaled(request);
    decoded.stored = scaled.isValid()
                         ? cmyk.ink.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         : cmyk.ink;
    return decoded;
}

QImage TiffReadFormat::decodeForRow(const QByteArray &bytes, const SourceHeader &header) const {
    TiffCmyk cmyk = readTiffCmyk(bytes);
    if (!cmyk.cmyk)
        return QtReadFormat::decodeForRow(bytes, header);
    if (cmyk.ink.isNull())
        return QImage();
    convertCmykToSrgb(cmyk.ink, cmyk.profile, false);
    const QSize eighth = rowEighth(header);
    const QImage stored =
        eighth.isValid() ? cmyk.ink.scaled(eighth, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         : cmyk.ink;
    // The row's image comes back already turned, where decode only hands the turn on.
    return applyTransformation(stored, header.turn);
}

} // namespace engine
