/*
 * Recognises PNG by its whole eight-byte signature; shorter content never matches.
 */
#include "pngreadformat.h"

namespace engine {

bool PngReadFormat::recognises(const QByteArray &head) const {
    return head.startsWith("\x89PNG\r\n\x1a\n");
}

} // namespace engine
