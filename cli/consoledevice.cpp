/*
 * Sends text to a stdio stream through the QIODevice interface, with control characters made
 * visible. Each write goes through escaped() first; a Windows console then gets the bytes decoded
 * to UTF-16, other streams get them by fwrite and a flush. printedName() works on a QString before
 * it joins a message, and its \xNN passes through escaped() unchanged.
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

// A file name may hold any character: those that steer a terminal (C0 but the
// line break, DEL, C1 as UTF-8) are written as \xNN, never as themselves.
QByteArray ConsoleDevice::escaped(QByteArrayView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const uchar byte = uchar(text[i]);
        // U+0080 to U+009F are 0xc2 plus a byte equal to the code: c2 9b becomes \x9b, and ++i
        // below skips that second byte.
        const bool c1 = byte == 0xc2 && i + 1 < text.size() && uchar(text[i + 1]) >= 0x80 &&
                        uchar(text[i + 1]) <= 0x9f;
        if ((byte < 0x20 && byte != '\n') || byte == 0x7f || c1) {
            const uchar code = c1 ? uchar(text[++i]) : byte;
            bytes += "\\x" + QByteArray::number(code, 16).rightJustified(2, '0');
        } else {
            bytes += char(byte);
        }
    }
    return bytes;
}

QString ConsoleDevice::printedName(const QString &name) {
    QString printed;
    printed.reserve(name.size());
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            printed += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            printed += c;
    }
    return printed;
}

qint64 ConsoleDevice::writeData(const char *data, qint64 size) {
    const QByteArray text = escaped(QByteArrayView(data, size));
    if (isWindowsConsole(stream))
        return writeConsoleText(stream, utf8.decode(text)) ? size : -1;
    if (std::fwrite(text.constData(), 1, size_t(text.size()), stream) != size_t(text.size()))
        return -1;
    std::fflush(stream);
    // The caller's count, not the longer escaped one: QIODevice expects how many of its own bytes
    // were taken.
    return size;
}
