#pragma once

#include "photometadata.h"
#include "readformat.h"

#include <QByteArray>
#include <QList>

namespace engine {

// Every format this build reads, in the order their suffixes are offered:
// JPEG, PNG, WebP, TIFF, HEIF.
QList<const ReadFormat *> readFormats();

// JPEG's entry: the one format decoded at n/8, as the memory budget counts it.
const ReadFormat *jpegReadFormat();

// The format whose content head begins (a file's first 64 bytes or more); null
// for content no format here reads.
const ReadFormat *recognisedFormat(const QByteArray &head);

// The photo's metadata with the gain map its format reads beside it.
std::shared_ptr<const PhotoMetadata> readPhotoMetadata(const QByteArray &bytes);

} // namespace engine
