#include "librarymessages.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdarg>

#include <dlfcn.h>

namespace engine {

namespace {

// libtiff's handler type, as tiffio.h declares it; its header is not needed to set one.
using TiffHandler = void (*)(const char *, const char *, va_list);
using SetTiffHandler = TiffHandler (*)(TiffHandler);

extern "C" void tiffWarning(const char *module, const char *format, va_list args) {
    noteTiffMessage(module, format, args, false);
}

extern "C" void tiffError(const char *module, const char *format, va_list args) {
    noteTiffMessage(module, format, args, true);
}

// The libtiff that Qt's plug-in brought into the process; never loaded here.
bool setHandlers() {
    for (const char *name : {"libtiff.so.6", "libtiff.so.5"}) {
        void *library = dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
        if (!library)
            continue;
        const auto warning = SetTiffHandler(dlsym(library, "TIFFSetWarningHandler"));
        const auto error = SetTiffHandler(dlsym(library, "TIFFSetErrorHandler"));
        if (warning && error) {
            warning(tiffWarning);
            error(tiffError);
            return true;
        }
    }
    return false;
}

} // namespace

void listenToLibtiff() {
    static const bool listening = [] {
        // Asking Qt for a TIFF reader loads its plug-in, and libtiff with it.
        QBuffer nothing;
        QImageReader(&nothing, "tiff").canRead();
        return setHandlers();
    }();
    Q_UNUSED(listening);
}

} // namespace engine
