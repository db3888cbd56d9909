/*
 * Encodes the pixels unless the caller already holds them encoded, then adds the metadata.
 */
#include "writeformat.h"

namespace engine {

CarriedResult WriteFormat::encodeWhole(const QImage &image, int quality,
                                       const ResultMetadata &metadata, ResizeFilter filter,
                                       QByteArray *plain) const {
    // Reused unchecked: the caller must clear it when image, quality or filter changes.
    if (plain->isEmpty())
        *plain = encoder(filter)(image, quality);
    if (plain->isEmpty())
        return CarriedResult();
    return withMetadata(*plain, metadata);
}

} // namespace engine
