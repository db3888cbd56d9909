#include "webpreadformat.h"

namespace engine {

bool WebpReadFormat::recognises(const QByteArray &head) const {
    return head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP";
}

} // namespace engine
