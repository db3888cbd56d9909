/*
 * Checks ConsoleDevice from two sides: the bytes its write() leaves in a plain C file, and the
 * text its two escaping functions return. The write test sends each row's pieces through one
 * device, reads the file back and compares it with the pieces joined; the escaping test touches no
 * file. Each test fetches its columns by name from the matching _data slot, so names and types
 * must agree in both.
 */
#include "consoledevice.h"

#include <QTest>
#include <QTextStream>

#include <cstdio>

// Away from a Windows console the text goes out as UTF-8, byte for byte, also
// when a write ends inside a character.
class TestConsoleDevice : public QObject {
    Q_OBJECT

  private slots:
    void writesUtf8Bytes_data();
    void writesUtf8Bytes();
    void escapesControls_data();
    void escapesControls();
};

void TestConsoleDevice::writesUtf8Bytes_data() {
    QTest::addColumn<QList<QByteArray>>("writes");
    const QByteArray greek = QStringLiteral("Φωτογραφία 🙂.jpg").toUtf8();
    QTest::newRow("whole") << QList<QByteArray>{greek};
    // Φ and ω take two bytes each in UTF-8, so a cut after three bytes leaves half of ω to each
    // write.
    QTest::newRow("split in a character") << QList<QByteArray>{greek.left(3), greek.mid(3)};
    QTest::newRow("ASCII, then more") << QList<QByteArray>{"resizer-cli: ", greek, "\n"};
}

void TestConsoleDevice::writesUtf8Bytes() {
    QFETCH(QList<QByteArray>, writes);
    FILE *file = std::tmpfile();
    QVERIFY(file);
    {
        // The block ends the device before the file is rewound, so anything its destruction still
        // does comes ahead of the read.
        ConsoleDevice device(file);
        for (const QByteArray &bytes : writes)
            QCOMPARE(device.write(bytes), bytes.size());
    }
    std::rewind(file);
    QByteArray read(256, '\0');
    read.resize(qsizetype(std::fread(read.data(), 1, size_t(read.size()), file)));
    std::fclose(file);
    QCOMPARE(read, writes.join());
}

void TestConsoleDevice::escapesControls_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("printedName");
    QTest::newRow("plain") << "photo.jpg\n" << QByteArray("photo.jpg\n") << "photo.jpg\\x0a";
    QTest::newRow("escape sequence")
        << "red\x1b[31m.jpg" << QByteArray("red\\x1b[31m.jpg") << "red\\x1b[31m.jpg";
    QTest::newRow("carriage return, DEL")
        << "a\rb\x7f" << QByteArray("a\\x0db\\x7f") << "a\\x0db\\x7f";
    // U+009B is two bytes in UTF-8, yet one escape is expected: the character is escaped, not its
    // bytes.
    QTest::newRow("C1 control") << QString("a") + QChar(0x9b) + "b" << QByteArray("a\\x9bb")
                                << "a\\x9bb";
    QTest::newRow("non-ASCII kept") << "Φωτο.jpg" << QString("Φωτο.jpg").toUtf8() << "Φωτο.jpg";
}

// What steers a terminal is written as \xNN; a name cannot even break its line.
void TestConsoleDevice::escapesControls() {
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    QFETCH(QString, printedName);
    QCOMPARE(ConsoleDevice::escaped(text.toUtf8()), written);
    QCOMPARE(ConsoleDevice::printedName(text), printedName);
}

QTEST_GUILESS_MAIN(TestConsoleDevice)
#include "tst_consoledevice.moc"
