#pragma once

#include "imagesource.h"
#include "onwhite.h"

#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>

#include <memory>

namespace engine {

// A source decoded as its pixels are stored, with the turn that sets it upright.
struct DecodedSource {
    QImage stored; // null when nothing could be decoded
    QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone;
    SourceDamage damage = SourceDamage::None;
    QString warning; // how the decode had to go its own way (a CMYK photo's colours)
    std::shared_ptr<const PhotoMetadata> metadata; // when asked for
    QString problem; // why stored is null: the file as the decode found it, else its format's
};

// What a decode is asked for: JPEG's n/8, or the stored size a reader that
// scales on its own is to give (invalid: whole).
struct DecodeRequest {
    int eighths = 8;
    QSize qtStored;
    bool metadata = false; // parsed from the same bytes, while they are read
    QSize cover;           // the stored size a reduced decode must cover; invalid: whole
    bool alpha = false;    // transparency kept (premultiplied), else flattened onto white
};

// Reads the file at path once and decodes it from memory by the format of its
// header (readSourceHeader). The bytes are read, not mapped: another program
// shortening the file meanwhile gives a short read (a damaged or unreadable
// source), never a bus error. A file gone, replaced or emptied since its probe
// is told as such. Transparency is flattened onto white, as the JPEG result has
// none, unless the request keeps it. Bytes its probe kept (photo.h) are decoded in
// place of a read.
DecodedSource decodeSourceFile(const QString &path, const SourceHeader &header,
                               const DecodeRequest &request,
                               std::shared_ptr<const FileBytes> kept = {});

// The same over the file's bytes, already in memory: the format their content
// is in decodes them, and names itself when they fail.
DecodedSource decodeSourceBytes(const QByteArray &bytes, const SourceHeader &header,
                                const DecodeRequest &request);

} // namespace engine
