#pragma once

#include <QList>
#include <QtGlobal>

#include <functional>

namespace engine {

// The size jobs of one photo, started in turn: those running hold at most the
// photo's share of the budget together, and one runs whatever it holds. The
// photo's own bytes (its decode) stay kept until the last has ended.
class SizeTurns {
  public:
    explicit SizeTurns(qint64 share) : share(share) {}

    // start() begins the job; the caller tells its end by ended(bytes).
    void add(qint64 bytes, std::function<void()> start);
    void startFitting();
    void ended(qint64 bytes);

    bool idle() const { return running == 0 && waiting.isEmpty(); }
    void keep(qint64 bytes) { keptBytes = bytes; }
    qint64 kept() const { return keptBytes; }

  private:
    struct Turn {
        qint64 bytes = 0;
        std::function<void()> start;
    };

    qint64 share;
    qint64 keptBytes = 0;
    qint64 held = 0;
    int running = 0;
    QList<Turn> waiting;
};

} // namespace engine
