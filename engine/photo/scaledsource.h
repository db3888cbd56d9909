#pragma once

#include "decoderequest.h"
#include "filebytes.h"
#include "imagesource.h"
#include "resize.h"

#include <QSize>
#include <QString>

namespace engine {

// Loads a source upright at exactly scaled (an upright size): decoded by its
// format for decodeRequest(), which asks a decode covering two or three times
// scaled (decoderequest.h tells why), reduced as the format can (JPEG at n/8,
// WebP by libwebp, HEIF from a thumbnail, the rest whole or by Qt's reader), then
// scaled the rest of the way by filter. header is readSourceHeader(path); a
// header with a problem loads nothing. withMetadata parses the metadata from the
// same read (SourceImage::metadata); alpha keeps the transparency, premultiplied.
// Bytes its probe kept (photo.h) are decoded instead of a read.
SourceImage loadScaledSource(const QString &path, const SourceHeader &header, const QSize &scaled,
                             ResizeFilter filter = ResizeFilter::Smooth, bool withMetadata = false,
                             bool alpha = false, std::shared_ptr<const FileBytes> kept = {});

} // namespace engine
