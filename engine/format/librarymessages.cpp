#include "librarymessages.h"

#include <QByteArrayList>
#include <QList>

#include <cstdio>

namespace engine {

namespace {

thread_local LibraryMessages *reading = nullptr;
// The handlers each install() replaced, the last one current.
QList<QtMessageHandler> replaced;

// While a thread reads a photo, what Qt says on it is the reader's: its image
// plug-in's, or its device's when the file is shorter than it claims.
void onQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (reading && type != QtFatalMsg) {
        LibraryMessages::note("Qt", message, type == QtCriticalMsg);
        return;
    }
    if (!replaced.isEmpty())
        replaced.last()(type, context, message);
}

} // namespace

LibraryMessages::LibraryMessages() : outer(reading) {
    listenToLibtiff();
    reading = this;
}

LibraryMessages::~LibraryMessages() {
    reading = outer;
}

// An error during a read that still gave an image means data it could not use.
void LibraryMessages::note(const char *library, const QString &message, bool failed) {
    if (reading) {
        reading->damaged = reading->damaged || failed || tellsOfDamage(message);
        return;
    }
    qWarning("%s: %s", library, qUtf8Printable(message));
}

void LibraryMessages::install() {
    const QtMessageHandler previous = qInstallMessageHandler(onQtMessage);
    if (previous != onQtMessage)
        replaced << previous;
}

void LibraryMessages::uninstall() {
    if (!replaced.isEmpty())
        qInstallMessageHandler(replaced.takeLast());
}

// libjpeg's "Corrupt JPEG data" (within libtiff too), libtiff's short strips,
// libpng's CRC and zlib errors, a seek past the file's end. A profile "known
// incorrect" is only a writer's slip.
void noteTiffMessage(const char *module, const char *format, va_list args, bool failed) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    QString message = QString::fromLocal8Bit(text);
    if (module)
        message = QString::fromLocal8Bit(module) + QLatin1String(": ") + message;
    LibraryMessages::note("libtiff", message, failed);
}

bool tellsOfDamage(const QString &message) {
    static const QByteArrayList signs = {
        "corrupt",          "premature end", "crc error",   "not enough data",       "read error",
        "truncated",        "bogus",         "damaged",     "unexpected end",        "too far back",
        "invalid distance", "bad adaptive",  "bad huffman", "extra compressed data", "invalid pos"};
    const QString lower = message.toLower();
    for (const QByteArray &sign : signs) {
        if (lower.contains(QLatin1String(sign)))
            return true;
    }
    return false;
}

} // namespace engine
