#pragma once

#include "resultmetadata.h"

#include <QString>

namespace engine {

// The blocks a format of RGB pixels without a place for IPTC takes (WebP, AVIF):
// the IPTC and a grey profile are left out, each named with the format.
ResultMetadata rgbMetadata(const ResultMetadata &metadata, const QString &format);

} // namespace engine
