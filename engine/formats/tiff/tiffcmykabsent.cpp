/*
 * Answers whatever bytes it gets with a default TiffCmyk, unread.
 */
#include "tiffcmyk.h"

namespace engine {

TiffCmyk readTiffCmyk(const QByteArray &) {
    return TiffCmyk();
}

} // namespace engine
