#pragma once

#include <QString>

namespace engine {

// What a write gave: ok, or why not.
struct WriteResult {
    bool ok = false;
    QString reason; // plain words, empty when ok
};

} // namespace engine
