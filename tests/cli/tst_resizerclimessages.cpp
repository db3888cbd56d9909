/*
 * Makes damaged TIFF and PNG photos and files with control characters in their names, runs the
 * command line on them through clirun and checks the exit code and standard error. Qt Test fills a
 * table from each slot ending in _data and runs the slot of the same name once per row. Runs that
 * reach a photo must match the expected text exactly; usage errors are matched by their start and
 * their number of lines.
 */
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
    void namesEscapedInUsage_data();
    void namesEscapedInUsage();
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
    // C++ reads a hex escape for as long as hex digits follow, so the characters after \x1b and
    // \x7f matter: [ and . end them here.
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
    // The last branch takes every kind not named above it, so a new kind without a branch of its
    // own would be tested as a PNG cut to 300 bytes.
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
    // Each control character becomes four visible ones, so a line break turns into a backslash, x,
    // 0 and a.
    printed.replace("\x1b", "\\x1b").replace("\x7f", "\\x7f").replace("\n", "\\x0a");
    // The whole of standard error is compared, so a single extra line printed by an image library
    // fails the row.
    QCOMPARE(outcome.err, "resizer-cli: " + printed + line + "\n");
}

// A usage error names what it refuses on one line, whatever the name holds.
void TestResizerCliMessages::namesEscapedInUsage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");
    QTest::newRow("output folder") << QStringList{"-d", "no\nwhere", "a\nb.jpg"}
                                   << "the output folder no\\x0awhere does not exist";
    QTest::newRow("list file") << QStringList{"-f", "li\nst"}
                               << "cannot read the list file li\\x0ast";
    QTest::newRow("manifest in a photo's place")
        << QStringList{"--manifest", "a\nb.jpg", "a\nb.jpg"}
        << "the manifest a\\x0ab.jpg would replace";
}

void TestResizerCliMessages::namesEscapedInUsage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    QTemporaryDir dir;
    // The photo exists for every row, so a refusal can't come from a missing input.
    QVERIFY(write(dir.filePath("a\nb.jpg"), encoded(fixtures::noisy(QSize(40, 30)), "jpg")));
    const clirun::Outcome outcome = clirun::run(dir.path(), arguments);
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY2(outcome.err.startsWith("resizer-cli: " + line), qPrintable(outcome.err));
    QCOMPARE(outcome.err.count('\n'), 2); // the reason and the pointer to --help
}

QTEST_GUILESS_MAIN(TestResizerCliMessages)
#include "tst_resizerclimessages.moc"
