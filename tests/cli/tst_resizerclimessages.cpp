#include "../engine/damagefixtures.h"
#include "../engine/enginefixtures.h"
#include "clirun.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace damagefixtures;

// Whatever the libraries say of a damaged photo reaches standard error as
// resizer-cli's own lines only, with what a file name holds escaped.
class TestResizerCliMessages : public QObject {
    Q_OBJECT

  private slots:
    void ownLinesOnly_data();
    void ownLinesOnly();
};

void TestResizerCliMessages::ownLinesOnly_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line"); // after "resizer-cli: " and the printed name
    QTest::newRow("TIFF, JPEG strip scrambled") << "tiff"
                                                << "scan.tif" << 1 << ": damaged: corrupt data";
    QTest::newRow("TIFF, cut short") << "tiff short"
                                     << "scan.tif" << 1 << ": not a readable TIFF";
    QTest::newRow("PNG, a chunk's CRC wrong") << "png crc"
                                              << "logo.png" << 1 << ": damaged: corrupt data";
    QTest::newRow("PNG, cut short") << "png short"
                                    << "logo.png" << 1 << ": not a readable PNG";
    QTest::newRow("PNG, escape sequence in its name")
        << "png crc"
        << "red\x1b[31m\x7f.png" << 1 << ": damaged: corrupt data";
    QTest::newRow("PNG, line break in its name")
        << "png crc"
        << "two\nlines.png" << 1 << ": damaged: corrupt data";
}

void TestResizerCliMessages::ownLinesOnly() {
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QString, line);
    QTemporaryDir dir;
    const QImage image = fixtures::noisy(QSize(240, 160));
    QByteArray bytes;
    if (kind == "tiff")
        bytes = scrambledScan(jpegTiff(dir.path(), image));
    else if (kind == "tiff short")
        bytes = jpegTiff(dir.path(), image).left(300);
    else if (kind == "png crc")
        bytes = pngWithBadCrc(image);
    else
        bytes = encoded(image, "png").left(300);
    QVERIFY(!bytes.isEmpty());
    QVERIFY(write(dir.filePath(name), bytes));
    QVERIFY(QDir(dir.path()).mkdir("out"));

    const clirun::Outcome outcome =
        clirun::run(dir.path(), {"-W", "50", "-H", "50", "-d", "out", name});
    QCOMPARE(outcome.exitCode, status);
    QString printed = name;
    printed.replace("\x1b", "\\x1b").replace("\x7f", "\\x7f").replace("\n", "\\x0a");
    QCOMPARE(outcome.err, "resizer-cli: " + printed + line + "\n");
}

QTEST_GUILESS_MAIN(TestResizerCliMessages)
#include "tst_resizerclimessages.moc"
