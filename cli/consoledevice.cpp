/*
 * Each write goes on to the C stream at once: the device is opened unbuffered, and writeData
 * either prints decoded text to a Windows console or writes the raw bytes and flushes, returning
 * -1 when that fails.
 */
#include "consoledevice.h"

#include "console.h"

ConsoleDevice::ConsoleDevice(FILE *stream, QObject *parent) : QIODevice(parent), stream(stream) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool ConsoleDevice::isSequential() const {
    return true;
}

qint64 ConsoleDevice::readData(char *, qint64) {
    return -1;
}

qint64 ConsoleDevice::writeData(const char *data, qint64 size) {
    if (isWindowsConsole(stream))
        return writeConsoleText(stream, utf8.decode(QByteArrayView(data, size))) ? size : -1;
    if (std::fwrite(data, 1, size_t(size), stream) != size_t(size))
        return -1;
    std::fflush(stream);
    return size;
}
