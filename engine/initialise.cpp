/*
 * Raises the image allocation limit, then sets up HEIF support.
 */
#include "initialise.h"

#include "heifdecoder.h"
#include "imagesource.h"

namespace engine {

void initialise() {
    raiseAllocationLimit();
    initialiseHeif();
}

} // namespace engine
