#pragma once

#include <QRect>
#include <QSize>

namespace engine {

// What one resize does, worked out from the full source size alone, so the
// decode may happen later and at a reduced scale.
struct ResizePlan {
    QSize scaled; // size the whole source is scaled to
    QRect crop;   // null: no crop
};

} // namespace engine
