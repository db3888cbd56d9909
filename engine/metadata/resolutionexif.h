#pragma once

#include <QByteArray>

namespace engine {

// The EXIF block (a TIFF structure, as ResultMetadata holds it) with XResolution
// and YResolution set to dpi and ResolutionUnit to inches; a block of those
// alone when exif is empty. exif unchanged when it cannot be read.
QByteArray exifWithResolution(const QByteArray &exif, int dpi);

} // namespace engine
