/*
 * Runs the engine's three set-up steps in a fixed order.
 */
#include "initialise.h"

#include "heifdecoder.h"
#include "librarymessages.h"
#include "sourcelimit.h"

namespace engine {

void initialise() {
    raiseAllocationLimit();
    initialiseHeif();
    LibraryMessages::install();
}

} // namespace engine
