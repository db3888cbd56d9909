/*
 * Runs resizer-cli on JPEGs painted in memory and judges each run by its exit code, its error text
 * and the files left in an "out" folder. The _data functions supply the rows; each test function
 * fetches one, saves its photo beside "out" and hands the arguments to run(), which puts --dir in
 * front. Since sources never lie in "out", results() lists only what the program made. Qt Test
 * calls init() before each row, so no row sees another's files.
 */
#include "../engine/subjectfixtures.h"
#include "clirun.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Outcome = clirun::Outcome;

} // namespace

// Sizes taken from the photo (--scale, --long-edge) and the Smart cut, as
// resizer-cli is run from a script.
class TestResizerCliSizes : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void namedByResult_data();
    void namedByResult();
    void badUsage_data();
    void badUsage();
    void beyondLimits_data();
    void beyondLimits();
    void smartCut_data();
    void smartCut();

  private:
    Outcome run(const QStringList &arguments);
    QString photo(const QString &name, const QImage &image);
    // QDir sorts by name unless told otherwise, so the order is fixed and can be compared with a
    // literal list.
    QStringList results() const { return QDir(dir->filePath("out")).entryList(QDir::Files); }

    // Replacing the pointer in init() deletes the previous row's folder with all that is in it.
    std::unique_ptr<QTemporaryDir> dir;
};

void TestResizerCliSizes::init() {
    dir = std::make_unique<QTemporaryDir>();
    // A folder that is absent lists as empty too, so without this check a test that expects no
    // results could pass for the wrong reason.
    QVERIFY(QDir(dir->path()).mkdir("out"));
}

Outcome TestResizerCliSizes::run(const QStringList &arguments) {
    return clirun::run(dir->path(), QStringList{"--dir", dir->filePath("out")} + arguments);
}

QString TestResizerCliSizes::photo(const QString &name, const QImage &image) {
    const QString path = dir->filePath(name);
    // QVERIFY returns without a value and cannot stand in a function that has a result, so a
    // failed save is told by an empty string.
    return image.save(path, "JPEG", 90) ? path : QString();
}

// %width% and %height% tell each result's own size, not the unused box.
void TestResizerCliSizes::namedByResult_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const QSize landscape(400, 300), portrait(300, 400);
    QTest::newRow("scale half") << QStringList{"--scale", "50"} << landscape << "a_200x150.jpg"
                                << QSize(200, 150);
    QTest::newRow("scale with a percent sign")
        << QStringList{"--scale", "25%"} << portrait << "a_75x100.jpg" << QSize(75, 100);
    // An eighth of 401x301 is 50.125x37.625: the width goes down to 50 and the height up to 38,
    // where cutting off the fraction would give 37.
    QTest::newRow("scale rounds to nearest")
        << QStringList{"--scale", "12.5"} << QSize(401, 301) << "a_50x38.jpg" << QSize(50, 38);
    QTest::newRow("scale up") << QStringList{"--scale", "150"} << landscape << "a_600x450.jpg"
                              << QSize(600, 450);
    // 150 percent would be 600x450; the name must tell the size kept, not the one asked for.
    QTest::newRow("scale up, shrink-only") << QStringList{"--scale", "150", "--shrink-only"}
                                           << landscape << "a_400x300.jpg" << QSize(400, 300);
    QTest::newRow("long edge, landscape")
        << QStringList{"--long-edge", "100"} << landscape << "a_100x75.jpg" << QSize(100, 75);
    QTest::newRow("long edge, portrait")
        << QStringList{"--long-edge", "100"} << portrait << "a_75x100.jpg" << QSize(75, 100);
    // Without --shrink-only this would become 750x1000.
    QTest::newRow("long edge above, shrink-only")
        << QStringList{"--long-edge", "1000", "--shrink-only"} << portrait << "a_300x400.jpg"
        << QSize(300, 400);
    // The height comes first in this template, so a 40x30 result is named 30-40; the program adds
    // the suffix itself.
    QTest::newRow("own template") << QStringList{"--long-edge", "40", "--format",
                                                 "%height%-%width%"}
                                  << landscape << "30-40.jpg" << QSize(40, 30);
}

void TestResizerCliSizes::namedByResult() {
    QFETCH(QStringList, arguments);
    QFETCH(QSize, source);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QImage image(source, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const Outcome outcome = run(arguments << photo("a.jpg", image));
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.err));
    // The whole list is compared, so a surplus file fails the test as a missing one does.
    QCOMPARE(results(), QStringList{name});
    QCOMPARE(QImage(dir->filePath("out/" + name)).size(), size);
}

void TestResizerCliSizes::badUsage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString both = "exclude each other";
    // The short -W is reported by its long name.
    QTest::newRow("scale and width")
        << QStringList{"--scale", "50", "-W", "100"} << "--scale and --width " + both;
    // The message names --scale first even though --height comes first on the command line.
    QTest::newRow("scale and height")
        << QStringList{"--height", "100", "--scale", "50"} << "--scale and --height " + both;
    QTest::newRow("scale and stretch") << QStringList{"--scale", "50", "--no-keep-aspect"}
                                       << "--scale and --no-keep-aspect " + both;
    QTest::newRow("scale and cut")
        << QStringList{"--scale", "50", "--cut", "Middle"} << "--scale and --cut " + both;
    QTest::newRow("scale and long edge")
        << QStringList{"--long-edge", "100", "--scale", "50"} << "--scale and --long-edge " + both;
    QTest::newRow("long edge and width")
        << QStringList{"--long-edge", "100", "--width", "9"} << "--long-edge and --width " + both;
    QTest::newRow("long edge and cut")
        << QStringList{"--long-edge", "100", "--cut", "End"} << "--long-edge and --cut " + both;
    QTest::newRow("long edge and stretch") << QStringList{"--long-edge", "9", "--no-keep-aspect"}
                                           << "--long-edge and --no-keep-aspect " + both;
    // 1000.5 lies just above the 1000 that beyondLimits() uses, "50%%" has one percent sign too
    // many, and nan and inf are texts that a number parser may accept. The value goes in through
    // %s, so its own percent signs are not read as format.
    for (const char *value : {"0", "-5", "1000.5", "abc", "", "50%%", "0.001", "nan", "inf"})
        QTest::addRow("scale '%s'", value) << QStringList{"--scale", value} << "--scale must be";
    // A long edge is a whole number of pixels, so 12.5 is refused here though --scale takes it.
    for (const char *value : {"0", "-1", "32001", "12.5", "big", ""})
        QTest::addRow("long edge '%s'", value)
            << QStringList{"--long-edge", value} << "--long-edge must be";
}

void TestResizerCliSizes::badUsage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QImage image(QSize(40, 30), QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const Outcome outcome = run(arguments << photo("a.jpg", image));
    // 2 stands for a refused command line; a run that went ahead but lost a photo ends with 1, as
    // in beyondLimits().
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
    QVERIFY(results().isEmpty());
}

// A percentage may ask for more than any result may have: that photo fails,
// named, nothing of it is written, and the photos after it go on.
void TestResizerCliSizes::beyondLimits_data() {
    QTest::addColumn<QSize>("source");
    // Ten times this is 40000x80: only 3.2 million pixels, but one very long side.
    QTest::newRow("a side") << QSize(4000, 8);
    QTest::newRow("the pixels") << QSize(4000, 3000);
}

void TestResizerCliSizes::beyondLimits() {
    QFETCH(QSize, source);
    QImage image(source, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString large = photo("a.jpg", image);
    const QString small = photo("b.jpg", image.copy(0, 0, 40, 8));
    // The photo that fails comes first, so the result of the second proves that the run went on.
    const Outcome outcome = run({"--scale", "1000", large, small});
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.err.contains("a.jpg: the result would be too large"), qPrintable(outcome.err));
    QCOMPARE(results(), QStringList{"b_400x80.jpg"});
}

// The subject at the top of a portrait cut to a landscape box: Smart keeps
// its checkerboard, Middle only the empty background.
void TestResizerCliSizes::smartCut_data() {
    QTest::addColumn<QString>("cut");
    QTest::addColumn<bool>("subjectKept");
    QTest::newRow("Smart") << "Smart" << true;
    QTest::newRow("Middle") << "Middle" << false;
}

void TestResizerCliSizes::smartCut() {
    QFETCH(QString, cut);
    QFETCH(bool, subjectKept);
    // A 200x100 box takes a 300x150 strip of this 300x450 photo. Cut from the middle, the strip
    // covers rows 150 to 299, while the subject ends at row 139, so Middle misses it and Smart has
    // to move up.
    const QImage image = fixtures::subjectPhoto(QSize(300, 450), QRect(60, 20, 180, 120), false);
    const Outcome outcome = run({"--cut", cut, "-W", "200", "-H", "100", photo("a.jpg", image)});
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.err));
    QCOMPARE(results(), QStringList{"a_200x100.jpg"});
    const QImage result(dir->filePath("out/a_200x100.jpg"));
    QCOMPARE(result.size(), QSize(200, 100));
    // Compared with the flag, not just verified: Smart must exceed 30, and Middle must not.
    QCOMPARE(fixtures::greenSpread(result) > 30, subjectKept);
}

// Needs no display, as only QImage is used. The moc file is included below because the Q_OBJECT
// class is defined in a source file.
QTEST_GUILESS_MAIN(TestResizerCliSizes)
#include "tst_resizerclisizes.moc"
