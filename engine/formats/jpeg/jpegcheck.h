#pragma once

#include <QString>

namespace engine {

// True when a JPEG file stops before the end-of-image marker of its image
// data. Qt's reader fills the missing part with grey and only warns, so the
// file has to be looked at directly.
bool jpegEndsEarly(const QString &path);

// The same over the bytes of a JPEG stream.
bool jpegEndsEarly(const uchar *data, qint64 size);

// The number of colour components of a JPEG stream's frame (1 grey, 3 colour,
// 4 CMYK); 0 when there is no frame header.
int jpegComponents(const uchar *data, qint64 size);

} // namespace engine
