/*
 * Sets Qt's image allocation limit on the first call only, through a function-local static.
 */
#include "sourcelimit.h"

#include <QImageReader>

namespace engine {

void raiseAllocationLimit() {
    static const bool raised = [] {
        // 250,000,000 * 4 / 1,048,576 truncates to 953; 64 more makes 1017 MB.
        QImageReader::setAllocationLimit(int(maxSourcePixels * 4 / (1024 * 1024)) + 64);
        return true;
    }();
    Q_UNUSED(raised);
}

} // namespace engine
