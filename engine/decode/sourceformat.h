#pragma once

#include <QByteArray>
#include <QStringList>

namespace engine {

// The formats photos are read in, besides HEIF (heifdecoder.h): JPEG, PNG, WebP
// and TIFF, by Qt's readers. Other content Qt could read (GIF, BMP, icons)
// is refused. format is QImageReader::format().
bool isSourceFormat(const QByteArray &format);

// The file name extensions of every format read, lower case, without the dot:
// those of Qt's readers present in this build, and HEIF's when it reads HEIF.
QStringList sourceSuffixes();

// True when the extension (any case, without the dot) names JPEG data.
bool isJpegSuffix(const QString &suffix);

} // namespace engine
