/*
 * Picks a row's reduced decode size; a 775-pixel side divides to 96 and fails.
 */
#include "sourceheader.h"

namespace engine {

QSize rowEighth(const SourceHeader &header) {
    const QSize eighth(header.storedSize.width() / 8, header.storedSize.height() / 8);
    return eighth.width() > 96 && eighth.height() > 96 ? eighth : QSize();
}

} // namespace engine
