#include "librarymessages.h"

#include <cstdarg>

// The Windows build links libtiff statically into the program, with Qt's plug-in;
// RESIZER_LIBTIFF says the engine links it too.
#ifdef RESIZER_LIBTIFF
#include <tiffio.h>
#endif

namespace engine {

#ifdef RESIZER_LIBTIFF
namespace {

extern "C" void tiffWarning(const char *module, const char *format, va_list args) {
    noteTiffMessage(module, format, args, false);
}

extern "C" void tiffError(const char *module, const char *format, va_list args) {
    noteTiffMessage(module, format, args, true);
}

} // namespace
#endif

void listenToLibtiff() {
#ifdef RESIZER_LIBTIFF
    static const bool listening = [] {
        TIFFSetWarningHandler(tiffWarning);
        TIFFSetErrorHandler(tiffError);
        return true;
    }();
    Q_UNUSED(listening);
#endif
}

} // namespace engine
