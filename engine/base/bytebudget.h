#pragma once

#include <QtGlobal>

#include <algorithm>

namespace engine {

// The bytes a run's items hold at once, against its budget: an item fits
// beside those held when together they stay within it, and always when
// nothing is held, so that one larger than the budget still runs, alone.
class ByteBudget {
  public:
    void setLimit(qint64 bytes) { limit = bytes; }
    // A size no item fits beside: one whose size could not be read runs alone.
    qint64 beyond() const { return limit + 1; }

    bool fits(qint64 bytes) const { return held <= 0 || held + bytes <= limit; }
    void take(qint64 bytes) {
        held += bytes;
        most = std::max(most, held);
    }
    void letGo(qint64 bytes) { held -= bytes; }
    void clear() { held = 0; }

    qint64 mostHeld() const { return most; }

  private:
    qint64 limit = 0;
    qint64 held = 0;
    qint64 most = 0;
};

} // namespace engine
