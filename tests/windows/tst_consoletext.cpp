/*
 * Gives the process a fresh console, points standard error at a screen buffer of its own and
 * writes UTF-8 through ConsoleDevice. Each data row runs on a blanked buffer, whose cells are then
 * read back and compared with the expected text.
 */
#include "console.h"
#include "consoledevice.h"

#include <QTest>

#include <windows.h>

// resizer-cli's messages on a console: Greek and Cyrillic names must show as
// they are, not as UTF-8 bytes in the console's code page. The console is a
// screen buffer of the test's own, read back cell by cell.
class TestConsoleText : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void showsText_data();
    void showsText();

  private:
    HANDLE buffer = INVALID_HANDLE_VALUE;
};

void TestConsoleText::initTestCase() {
    // A process can have only one console, so AllocConsole fails while an inherited one is
    // attached.
    FreeConsole();
    QVERIFY(AllocConsole());
    buffer =
        CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
    QVERIFY(buffer != INVALID_HANDLE_VALUE);
    QVERIFY(SetStdHandle(STD_ERROR_HANDLE, buffer));
    QVERIFY(isWindowsConsole(stderr));
}

void TestConsoleText::init() {
    DWORD done = 0;
    FillConsoleOutputCharacterW(buffer, L' ', 80 * 5, {0, 0}, &done);
    // Filling cells leaves the cursor where the last row's text ended, yet the read-back starts at
    // {0, 0}.
    SetConsoleCursorPosition(buffer, {0, 0});
}

void TestConsoleText::showsText_data() {
    QTest::addColumn<QList<QByteArray>>("writes");
    QTest::addColumn<QString>("shown");
    const QString greek = QStringLiteral("resizer-cli: Φωτογραφία.jpg: not found");
    const QString cyrillic = QStringLiteral("resizer-cli: kept existing Фото_150x150.jpg");
    QTest::newRow("Greek") << QList<QByteArray>{greek.toUtf8()} << greek;
    // The prefix is 27 ASCII bytes, so byte 28 is the first half of the two-byte Ф.
    QTest::newRow("Cyrillic, split in a character")
        << QList<QByteArray>{cyrillic.toUtf8().left(28), cyrillic.toUtf8().mid(28)} << cyrillic;
}

void TestConsoleText::showsText() {
    QFETCH(QList<QByteArray>, writes);
    QFETCH(QString, shown);
    // One device takes all the writes, so a character's halves meet in the same object.
    ConsoleDevice device(stderr);
    for (const QByteArray &bytes : writes)
        QCOMPARE(device.write(bytes), bytes.size());
    std::wstring cells(size_t(shown.size()), L'\0');
    DWORD read = 0;
    QVERIFY(ReadConsoleOutputCharacterW(buffer, cells.data(), DWORD(cells.size()), {0, 0}, &read));
    QCOMPARE(QString::fromStdWString(cells.substr(0, read)), shown);
}

QTEST_GUILESS_MAIN(TestConsoleText)
#include "tst_consoletext.moc"
