#pragma once

#include "decodedsource.h"
#include "decoderequest.h"
#include "filebytes.h"
#include "onwhite.h"
#include "sourceheader.h"

#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>

#include <memory>

namespace engine {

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
