#pragma once

#include "batchoutcome.h"

#include <QHash>
#include <QList>

namespace engine {

class OutputFolder;

// Goes through one photo's results in order and tells which may be written:
// those refused or named for an earlier one are passed over, one whose name an
// earlier write is still on its way to waits, and one whose file exists is
// asked about.
class OverwriteDecision {
  public:
    enum Step { Wait, Ask, Done };

    // The next step; at Ask, asked() is the result in question.
    Step next(const std::vector<ResultOutcome> &results, const QHash<QString, int> &writing,
              const OutputFolder &folder);
    // The answer about asked(): replaced, or kept and declined.
    void answer(bool replace, std::vector<ResultOutcome> &results);

    bool asking() const { return open; }
    int asked() const { return current; }
    // The results let through, in order.
    const QList<int> &approved() const { return let; }

  private:
    int current = 0;
    bool open = false;
    QList<int> let;
};

} // namespace engine
