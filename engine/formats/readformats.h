#pragma once

#include "readformat.h"

#include <QByteArray>
#include <QList>

namespace engine {

// Every format this build reads, in the order their suffixes are offered:
// JPEG, PNG, WebP, TIFF, HEIF, JPEG XL.
QList<const ReadFormat *> readFormats();

// The format whose content head begins (a file's first 64 bytes or more); null
// for content no format here reads.
const ReadFormat *recognisedFormat(const QByteArray &head);

} // namespace engine
