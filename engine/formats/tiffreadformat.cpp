#include "tiffreadformat.h"

namespace engine {

// Either byte order; classic TIFF and BigTIFF.
bool TiffReadFormat::recognises(const QByteArray &head) const {
    const QByteArray magic = head.left(4);
    return magic == QByteArray("II*\0", 4) || magic == QByteArray("MM\0*", 4) ||
           magic == QByteArray("II+\0", 4) || magic == QByteArray("MM\0+", 4);
}

} // namespace engine
