/*
 * Writes rows of byte chunks through a ConsoleDevice onto a temporary file, then reads the file
 * back and expects the chunks joined and unchanged.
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
};

void TestConsoleDevice::writesUtf8Bytes_data() {
    QTest::addColumn<QList<QByteArray>>("writes");
    const QByteArray greek = QStringLiteral("Φωτογραφία 🙂.jpg").toUtf8();
    QTest::newRow("whole") << QList<QByteArray>{greek};
    // The first two Greek letters take two bytes each, so a cut after byte 3 leaves half of the
    // second letter in each write.
    QTest::newRow("split in a character") << QList<QByteArray>{greek.left(3), greek.mid(3)};
    QTest::newRow("ASCII, then more") << QList<QByteArray>{"resizer-cli: ", greek, "\n"};
}

void TestConsoleDevice::writesUtf8Bytes() {
    QFETCH(QList<QByteArray>, writes);
    FILE *file = std::tmpfile();
    QVERIFY(file);
    {
        // The device's life ends with this block, before the file is read back. The FILE stays
        // open and is closed by the test itself.
        ConsoleDevice device(file);
        for (const QByteArray &bytes : writes)
            QCOMPARE(device.write(bytes), bytes.size());
    }
    std::rewind(file);
    // Larger than any row's text; the buffer is then cut to the count that fread() returns.
    QByteArray read(256, '\0');
    read.resize(qsizetype(std::fread(read.data(), 1, size_t(read.size()), file)));
    std::fclose(file);
    QCOMPARE(read, writes.join());
}

QTEST_GUILESS_MAIN(TestConsoleDevice)
#include "tst_consoledevice.moc"
