/*
 * Builds a result file in two steps, pixels then metadata.
 */
#include "writeformat.h"

namespace engine {

CarriedResult WriteFormat::encodeWhole(const QImage &image, int quality,
                                       const ResultMetadata &metadata, ResizeFilter filter,
                                       int effort, QByteArray *plain) const {
    // A filled plain skips the encoding, so it must match this image, quality, filter and effort.
    if (plain->isEmpty())
        *plain = encoder(filter, effort)(image, quality);
    if (plain->isEmpty())
        return CarriedResult();
    return withMetadata(*plain, metadata);
}

} // namespace engine
