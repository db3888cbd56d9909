#include "sizeturns.h"

namespace engine {

void SizeTurns::add(qint64 bytes, std::function<void()> start) {
    waiting << Turn{bytes, std::move(start)};
}

void SizeTurns::startFitting() {
    while (!waiting.isEmpty() && (running == 0 || held + waiting.first().bytes <= share)) {
        const Turn turn = waiting.takeFirst();
        held += turn.bytes;
        ++running;
        turn.start();
    }
}

void SizeTurns::ended(qint64 bytes) {
    held -= bytes;
    --running;
    startFitting();
}

} // namespace engine
