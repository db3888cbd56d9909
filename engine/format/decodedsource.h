#pragma once

#include "sourceheader.h"

#include <QImage>
#include <QImageIOHandler>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

namespace engine {

class PhotoMetadata;

// A source decoded as its pixels are stored, with the turn that sets it upright.
struct DecodedSource {
    QImage stored; // null when nothing could be decoded
    QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone;
    SourceDamage damage = SourceDamage::None;
    QString warning; // how the decode had to go its own way (a CMYK photo's colours)
    std::shared_ptr<const PhotoMetadata> metadata; // when asked for
    QString problem; // why stored is null: the file as the decode found it, else its format's
    // The part of stored that shows the stored image, where a reduced decode's
    // last column and row reach past it; null: all of it.
    QRectF shown;
};

} // namespace engine
