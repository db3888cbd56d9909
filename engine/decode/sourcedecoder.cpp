#include "sourcedecoder.h"

#include "filebytes.h"
#include "heifdecoder.h"
#include "jpegcheck.h"
#include "jpegdecoder.h"
#include "sourceformat.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace engine {

namespace {

bool isJpeg(const QByteArray &bytes) {
    return bytes.size() > 2 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xD8;
}

QImage readWithQt(const QByteArray &bytes, const QSize &qtStored,
                  QImageIOHandler::Transformations *turn) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    if (!isSourceFormat(reader.format()))
        return QImage();
    reader.setAutoTransform(false);
    *turn = reader.transformation();
    if (qtStored.isValid())
        reader.setScaledSize(qtStored);
    return reader.read();
}

QImageIOHandler::Transformations orientation(const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    return QImageReader(&buffer, "jpeg").transformation();
}

DecodedSource decodeJpeg(const QByteArray &bytes, int eighths) {
    DecodedSource decoded;
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    bool corrupt = false;
    decoded.stored = decodeJpegScaled(data, bytes.size(), eighths, &corrupt);
    decoded.turn = orientation(bytes);
    // A file that ends early also reads as corrupt; its end is the clearer reason.
    if (jpegEndsEarly(data, bytes.size()))
        decoded.damage = SourceDamage::EndsEarly;
    else if (corrupt)
        decoded.damage = SourceDamage::CorruptData;
    return decoded;
}

} // namespace

DecodedSource decodeSourceFile(const QString &path, int eighths, const QSize &qtStored) {
    const FileBytes file(path);
    const QByteArray &bytes = file.bytes();
    if (isJpeg(bytes))
        return decodeJpeg(bytes, eighths);
    DecodedSource decoded;
    if (isHeif(bytes))
        decoded.stored = decodeHeif(bytes); // already upright
    else
        decoded.stored = readWithQt(bytes, qtStored, &decoded.turn);
    decoded.stored = flattenOntoWhite(decoded.stored);
    return decoded;
}

QImage flattenOntoWhite(const QImage &image) {
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return flat;
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

} // namespace engine
