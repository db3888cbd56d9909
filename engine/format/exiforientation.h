#pragma once

#include <QByteArray>
#include <QImageIOHandler>

namespace engine {

// The turn that sets a photo upright from the Orientation tag of its EXIF block
// (a TIFF structure, with or without the "Exif\0\0" JPEG puts before it), for
// the formats whose reader in Qt does not read it (PNG's eXIf, WebP's EXIF).
// None when the block, its first directory or the tag is missing or damaged.
QImageIOHandler::Transformations exifTurn(const QByteArray &exif);

// The turn of an Orientation value (1 to 8, as EXIF has it), for the formats
// that carry one of their own (JPEG XL's codestream); none for another value.
QImageIOHandler::Transformations orientationTurn(int orientation);

// The Orientation tag is in the EXIF's first directory: its start is enough.
constexpr qint64 exifTurnHead = 64 * 1024;

} // namespace engine
