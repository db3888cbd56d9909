#include "initialise.h"

#include "heifdecoder.h"
#include "imagesource.h"
#include "librarymessages.h"

namespace engine {

void initialise() {
    raiseAllocationLimit();
    initialiseHeif();
    LibraryMessages::install();
}

} // namespace engine
