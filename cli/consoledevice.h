#pragma once

#include <QIODevice>
#include <QStringDecoder>

#include <cstdio>

// Standard output or error for a QTextStream. A Windows console shows bytes in
// its OEM code page, so it gets the text as UTF-16; a file, a pipe or a Unix
// terminal gets the UTF-8 bytes as they come; control characters, such as a file
// name may hold, are escaped.
class ConsoleDevice : public QIODevice {
  public:
    explicit ConsoleDevice(FILE *stream, QObject *parent = nullptr);

    bool isSequential() const override;
    // The text with its control characters but the line break written out as \xNN.
    static QByteArray escaped(QByteArrayView text);
    // A file name as printed: every control character, the line break too, as \xNN,
    // so that a name cannot break or forge a line.
    static QString printedName(const QString &name);

  protected:
    qint64 readData(char *data, qint64 size) override;
    qint64 writeData(const char *data, qint64 size) override;

  private:
    FILE *stream;
    QStringDecoder utf8{QStringDecoder::Utf8}; // holds a sequence split between writes
};
