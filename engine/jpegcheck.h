#pragma once

#include <QString>

namespace engine {

// True when a JPEG file stops before the end-of-image marker of its image
// data. Qt's reader fills the missing part with grey and only warns, so the
// file has to be looked at directly.
bool jpegEndsEarly(const QString &path);

// The same over the bytes of a JPEG stream.
bool jpegEndsEarly(const uchar *data, qint64 size);

} // namespace engine
