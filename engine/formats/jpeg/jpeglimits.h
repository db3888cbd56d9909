#pragma once

#include "jpegmarkers.h"

#include <QIODevice>
#include <QString>

namespace engine {

// Why a JPEG stream is refused before it is decoded: too many scans or marker
// segments; empty when within the limits or when its structure ends (as libjpeg
// then does). One walk over the bytes, skipping the entropy-coded data.
QString jpegLimitProblem(const uchar *data, qint64 size);

// The same over the segments before the first scan, read from device at its
// start: what the header's reader walks.
QString jpegHeaderLimitProblem(QIODevice *device);

} // namespace engine
