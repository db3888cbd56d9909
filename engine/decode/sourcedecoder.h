#pragma once

#include "imagesource.h"

#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>

namespace engine {

// A source decoded as its pixels are stored, with the turn that sets it upright.
struct DecodedSource {
    QImage stored; // null when nothing could be decoded
    QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone;
    SourceDamage damage = SourceDamage::None;
};

// Reads the file at path once and decodes it from memory. The bytes are read, not
// mapped: another program shortening the file meanwhile gives a short read (a
// damaged or unreadable source), never a bus error. JPEG data is decoded by libjpeg
// at eighths/8; HEIF by libheif, whole and already upright; PNG, WebP and TIFF by
// Qt's reader, scaled to qtStored when it is valid. Transparency is flattened onto
// white, as the JPEG result has none.
DecodedSource decodeSourceFile(const QString &path, int eighths, const QSize &qtStored = QSize());

// The image drawn over white, without alpha; an image without alpha as it is.
QImage flattenOntoWhite(const QImage &image);

} // namespace engine
