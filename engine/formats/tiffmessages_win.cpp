#include "librarymessages.h"

#include <cstdarg>
#include <cstdio>

// The Windows build links libtiff statically into the program, with Qt's plug-in;
// RESIZER_LIBTIFF says the engine links it too.
#ifdef RESIZER_LIBTIFF
#include <tiffio.h>
#endif

namespace engine {

#ifdef RESIZER_LIBTIFF
namespace {

QString tiffText(const char *module, const char *format, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    const QString message = QString::fromLocal8Bit(text);
    return module ? QString::fromLocal8Bit(module) + QLatin1String(": ") + message : message;
}

extern "C" void tiffWarning(const char *module, const char *format, va_list args) {
    LibraryMessages::note("libtiff", tiffText(module, format, args), false);
}

extern "C" void tiffError(const char *module, const char *format, va_list args) {
    LibraryMessages::note("libtiff", tiffText(module, format, args), true);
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
