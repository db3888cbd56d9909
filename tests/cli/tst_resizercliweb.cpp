/*
 * Runs resizer-cli with the options for web images and checks the files, the manifest and the
 * error text that come of it. Each row starts from the empty "out" folder that init() makes;
 * photo() saves a flat dark green source beside it, and run() adds --dir. Results are then opened
 * with readBack(), which picks a reader by the file's suffix, and sampled with near(), because
 * lossy formats shift colours a little. Reading WebP or AVIF back leaves PNG files in "out", so a
 * full listing has to be compared before the first readBack().
 */
#include "clirun.h"
#include "enginefixtures.h"
#include "otherreaders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using engine::OutputFormat;

namespace {

using Outcome = clirun::Outcome;

OutputFormat formatOf(const QString &name) {
    if (name.endsWith(".webp"))
        return OutputFormat::WebP;
    // Any name that ends in neither .webp nor .avif counts as JPEG, and the match is
    // case-sensitive.
    return name.endsWith(".avif") ? OutputFormat::Avif : OutputFormat::Jpeg;
}

// What a result holds, read back by another program than the one that wrote it.
QImage readBack(const QString &path, QImage::Format pixelFormat = QImage::Format_RGB32) {
    const OutputFormat format = formatOf(path);
    // Qt reads the JPEG files; WebP and AVIF go through otherreaders.
    if (format == OutputFormat::Jpeg)
        return QImage(path).convertToFormat(pixelFormat);
    return otherreaders::decoded(path, format, pixelFormat);
}

// Each channel may be off by up to 15 either way: for dark green (0, 128, 0), a green of 113 to
// 143 passes. Alpha is not compared, so a caller that cares must check it itself.
bool near(QRgb a, QRgb b) {
    return qAbs(qRed(a) - qRed(b)) < 16 && qAbs(qGreen(a) - qGreen(b)) < 16 &&
           qAbs(qBlue(a) - qBlue(b)) < 16;
}

} // namespace

// Images for a web site in one run: several sizes and formats of each photo,
// a manifest of them, padding to an exact box and the recorded density.
class TestResizerCliWeb : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void badUsage_data();
    void badUsage();
    void lists_data();
    void lists();
    void largestAsAlone();
    void manifest_data();
    void manifest();
    void manifestReplacesNothing_data();
    void manifestReplacesNothing();
    void pad_data();
    void pad();
    void density_data();
    void density();

  private:
    Outcome run(const QStringList &arguments);
    QString photo(const QString &name, const QSize &size);
    // Sorted by name, character by character: a_100x75.jpg comes before a_50x38.jpg. Expected
    // lists must be written in that order, not in the order of the arguments.
    QStringList results() const { return QDir(dir->filePath("out")).entryList(QDir::Files); }
    QString result(const QString &name) const { return dir->filePath("out/" + name); }

    std::unique_ptr<QTemporaryDir> dir;
};

void TestResizerCliWeb::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(dir->path()).mkdir("out"));
}

Outcome TestResizerCliWeb::run(const QStringList &arguments) {
    // The temporary folder goes to clirun as well, and the tests look there for files given by
    // relative names, such as web.json and list.txt.
    return clirun::run(dir->path(), QStringList{"--dir", dir->filePath("out")} + arguments);
}

// A dark green photo; its centre is what a result's centre must show.
QString TestResizerCliWeb::photo(const QString &name, const QSize &size) {
    QImage image(size, QImage::Format_RGB32);
    // One flat colour survives scaling and compression, so any point inside the photo can be
    // sampled.
    image.fill(Qt::darkGreen);
    const QString path = dir->filePath(name);
    return image.save(path, "JPEG", 95) ? path : QString();
}

void TestResizerCliWeb::badUsage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // Widths and heights are paired by position, so the 40 would have no height.
    QTest::newRow("lists of different lengths")
        << QStringList{"-W", "80,40", "-H", "60"} << "--width has 2 sizes and --height 1";
    // One bad entry refuses the whole list, although 80x60 alone would do.
    QTest::newRow("a bad side in a list")
        << QStringList{"-W", "80,0", "-H", "60,30"} << "--width must be";
    QTest::newRow("a bad long edge in a list")
        << QStringList{"--long-edge", "320,big"} << "--long-edge must be";
    // Both sizes would be written as a.jpg. The message counts sizes from 1, in list order.
    QTest::newRow("a template without the size")
        << QStringList{"-W", "80,40", "-H", "60,30", "--format", "%filename%"}
        << "--format %filename% gives two results of a photo the same name (size 1 as jpg "
           "and size 2 as jpg)";
    // The same edge given twice is an error, unlike different edges that --shrink-only brings to
    // one size, which share a file in lists().
    QTest::newRow("one long edge twice")
        << QStringList{"--long-edge", "100,100"} << "gives two results of a photo the same name";
    QTest::newRow("one format twice")
        << QStringList{"--output-format", "webp,webp"} << "--output-format names webp twice";
    QTest::newRow("an unknown format in a list")
        << QStringList{"--output-format", "webp,gif"} << "--output-format must be";
    QTest::newRow("pad with a long edge")
        << QStringList{"--pad", "white", "--long-edge", "100"} << "--pad and --long-edge";
    QTest::newRow("pad with a stretch")
        << QStringList{"--pad", "white", "--no-keep-aspect"} << "--pad and --no-keep-aspect";
    QTest::newRow("pad with a cut")
        << QStringList{"--pad", "white", "--cut", "Middle"} << "--pad needs --cut Without";
    QTest::newRow("pad not a colour") << QStringList{"--pad", "greenish"} << "--pad must be";
    // WebP could hold the transparency, but one format in the list that cannot is enough to refuse
    // the run.
    QTest::newRow("transparent JPEG")
        << QStringList{"--pad", "transparent", "--output-format", "webp,jpeg"}
        << "JPEG has no transparency";
    // init() makes no folder "gone".
    QTest::newRow("a manifest in no folder")
        << QStringList{"--manifest", "gone/web.json"} << "the folder of the manifest";
    QTest::newRow("density 0") << QStringList{"--density", "0"} << "--density must be";
    // One more than the 16 bits of a JFIF density field can hold.
    QTest::newRow("density too high") << QStringList{"--density", "65536"} << "--density must be";
}

// Refused before anything is written.
void TestResizerCliWeb::badUsage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // The photo itself is valid, so a refusal can only come from the arguments.
    const Outcome outcome = run(arguments << photo("a.jpg", QSize(40, 30)));
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
    QVERIFY(results().isEmpty());
}

// Names and sizes run in parallel: the size at an index belongs to the name at that index, both in
// the sorted order of results().
void TestResizerCliWeb::lists_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QSize>>("sizes");
    // Half of 100x75 is 50x37.5, and the height rounds up to 38.
    QTest::newRow("long edges in two formats")
        << QStringList{"--long-edge", "100,50", "--output-format", "webp,jpeg"}
        << QStringList{"a_100x75.jpg", "a_100x75.webp", "a_50x38.jpg", "a_50x38.webp"}
        << QList<QSize>{{100, 75}, {100, 75}, {50, 38}, {50, 38}};
    // In the 40x40 box the 4:3 photo becomes 40x30, yet the file is named after the box. With
    // sizes from --long-edge or --scale the name tells the result's own size.
    QTest::newRow("boxes paired by position")
        << QStringList{"-W", "80,40", "-H", "60,40"} << QStringList{"a_40x40.jpg", "a_80x60.jpg"}
        << QList<QSize>{{40, 30}, {80, 60}};
    QTest::newRow("scales") << QStringList{"--scale", "50,10"}
                            << QStringList{"a_200x150.jpg", "a_40x30.jpg"}
                            << QList<QSize>{{200, 150}, {40, 30}};
    // Box sizes keep their names: two files of the photo's own size.
    QTest::newRow("shrink-only, boxes")
        << QStringList{"-W", "800,1000,200", "-H", "600,800,150", "--shrink-only"}
        << QStringList{"a_1000x800.jpg", "a_200x150.jpg", "a_800x600.jpg"}
        << QList<QSize>{{400, 300}, {200, 150}, {400, 300}};
    // Both long edges keep the photo whole: one name, one file.
    QTest::newRow("shrink-only, long edges")
        << QStringList{"--long-edge", "1000,800,100", "--shrink-only"}
        << QStringList{"a_100x75.jpg", "a_400x300.jpg"} << QList<QSize>{{100, 75}, {400, 300}};
}

void TestResizerCliWeb::lists() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, names);
    QFETCH(QList<QSize>, sizes);
    const Outcome outcome = run(arguments << photo("a.jpg", QSize(400, 300)));
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.err));
    // Must come before the loop, whose readBack() adds files to the folder. Equal lists also make
    // sure that each name opened below exists.
    QCOMPARE(results(), names);
    for (int i = 0; i < names.size(); ++i) {
        const QImage back = readBack(result(names.at(i)));
        QCOMPARE(back.size(), sizes.at(i));
        QVERIFY2(near(back.pixel(back.rect().center()), QColor(Qt::darkGreen).rgb()),
                 qPrintable(names.at(i)));
    }
}

// The photo is decoded once, at the scale its largest result needs: that
// result is the very file a run for it alone writes. --max-size holds for each.
void TestResizerCliWeb::largestAsAlone() {
    // Full of fine detail, so a different decoding scale or quality would show in the bytes, which
    // a flat colour could hide. It is computed, not random, so each test run compares the same
    // pixels.
    const QImage noise = [] {
        QImage image(640, 480, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
        return image;
    }();
    const QString source = dir->filePath("n.jpg");
    QVERIFY(noise.save(source, "JPEG", 95));
    const QStringList limit{"--max-size", "20k"};
    QCOMPARE(run(QStringList{"--long-edge", "320"} + limit + QStringList{source}).exitCode, 0);
    // Moved out of "out" because a result already there is kept as it is: the second run would
    // leave this file alone, and the comparison would be of the file with itself.
    QVERIFY(QFile::rename(result("n_320x240.jpg"), dir->filePath("alone.jpg")));
    // The largest edge stands in the middle of the list, so taking the first or the last one for
    // the decode would not do.
    const Outcome outcome =
        run(QStringList{"--long-edge", "100,320,200", "--output-format", "jpeg,webp"} + limit +
            QStringList{source});
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.err));
    // Three sizes in two formats each.
    QCOMPARE(results().size(), 6);
    // Compared byte for byte, which holds only if pixels and chosen quality are both the same as
    // in the run alone.
    QCOMPARE(fixtures::contentOf(result("n_320x240.jpg")),
             fixtures::contentOf(dir->filePath("alone.jpg")));
    // The k counts 1000 bytes, not 1024.
    for (const QString &name : results())
        QVERIFY2(QFileInfo(result(name)).size() <= 20000, qPrintable(name));
}

void TestResizerCliWeb::manifest_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("a file") << "web.json";
    QTest::newRow("standard output") << "-";
}

// In list order: each result's path, size, format and bytes as written; a
// result two sizes share named for both; a photo that failed with its reason.
void TestResizerCliWeb::manifest() {
    QFETCH(QString, target);
    const QString missing = dir->filePath("missing.jpg");
    // For the 400x300 photo the edges 1000 and 800 both leave 400x300, so six entries name four
    // files; the 30x40 photo is below all three edges, and its six entries name two. The missing
    // photo stands between them to show that the manifest keeps its place.
    const Outcome outcome = run({"--long-edge", "1000,100,800", "--shrink-only", "--output-format",
                                 "webp,jpeg", "--manifest", target, photo("b.jpg", QSize(400, 300)),
                                 missing, photo("a.jpg", QSize(30, 40))});
    // One photo failed, yet the manifest is still written and the other two are in it.
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.err.contains("missing.jpg: the file does not exist"), qPrintable(outcome.err));
    QFile file(dir->filePath(target));
    // For "-" there is no file to open; the manifest is then taken from the program's output.
    QVERIFY(target == "-" || file.open(QIODevice::ReadOnly));
    const QJsonArray photos =
        QJsonDocument::fromJson(target == "-" ? outcome.out : file.readAll())["photos"].toArray();
    QCOMPARE(photos.size(), 3);
    QCOMPARE(photos[1]["source"].toString(), missing);
    QCOMPARE(photos[1]["results"].toArray().size(), 0);
    QVERIFY(photos[1]["failures"][0].toString().contains("does not exist"));
    // The expected sizes of b.jpg in list order, the shared one named twice.
    const QStringList sizes{"400x300", "100x75", "400x300"};
    for (int p : {0, 2}) {
        QVERIFY(!photos[p].toObject().contains("failures"));
        const QJsonArray made = photos[p]["results"].toArray();
        // A shared file is still listed once for each size that asked for it, so the count stays
        // at six.
        QCOMPARE(made.size(), 6);
        for (int r = 0; r < made.size(); ++r) {
            const QJsonObject one = made[r].toObject();
            const QString path = one["path"].toString();
            const QImage back = readBack(path);
            // Entries go size by size, with the formats inside each in the order given: entry 3 is
            // the second size, 100x75, as JPEG.
            QCOMPARE(one["format"].toString(), r % 2 ? "jpeg" : "webp");
            QCOMPARE(QSize(one["width"].toInt(), one["height"].toInt()), back.size());
            QCOMPARE(one["bytes"].toInteger(), QFileInfo(path).size());
            // Only b.jpg has differing sizes; a.jpg gives 30x40 every time.
            if (p == 0)
                QCOMPARE(QFileInfo(path).completeBaseName(), "b_" + sizes.at(r / 2));
        }
    }
    QCOMPARE(photos[2]["results"][0]["path"].toString(), result("a_30x40.webp"));
    // Run again, every result is kept as it is and named so.
    const Outcome again =
        run({"--long-edge", "100", "--manifest", "again.json", photo("b.jpg", QSize(400, 300))});
    // Finding every result already there counts as success.
    QCOMPARE(again.exitCode, 0);
    QFile second(dir->filePath("again.json"));
    QVERIFY(second.open(QIODevice::ReadOnly));
    const QJsonObject kept = QJsonDocument::fromJson(second.readAll())["photos"][0].toObject();
    // A kept file is not among the results, which are those this run wrote.
    QCOMPARE(kept["results"].toArray().size(), 0);
    QCOMPARE(kept["kept"][0].toString(), result("b_100x75.jpg"));
    // Read back beside them as PNG, the results are the JPEG and WebP files.
    QCOMPARE(results().filter(QRegularExpression("\\.(jpg|webp)$")).size(), 6);
}

void TestResizerCliWeb::manifestReplacesNothing_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Shared by the rows that clash with an input, which end with exit code 2 before any work is
    // done.
    const QString early = "would replace a photo or list file that this run reads";
    QTest::newRow("a photo") << "a.jpg" << 2 << early;
    // The name differs from the photo's, so comparing paths as text would not find this clash.
    QTest::newRow("a photo through a link") << "link.jpg" << 2 << early;
    QTest::newRow("the list file") << "list.txt" << 2 << early;
    // Here the run goes ahead: the result is written, only the manifest is refused, and the exit
    // code is 1.
    QTest::newRow("a result") << "out/a_100x75.jpg" << 1
                              << "was not written: it would replace a result of this run";
}

// A manifest named like a photo, the list or a result would take its place:
// refused before anything is written, or once the result is there, never
// written over it.
void TestResizerCliWeb::manifestReplacesNothing() {
    QFETCH(QString, target);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString a = photo("a.jpg", QSize(400, 300));
    QVERIFY(QFile::link(a, dir->filePath("link.jpg")));
    QFile list(dir->filePath("list.txt"));
    // The photo is named in the list alone, so the check has to cover photos that come from a list
    // file and not just those on the command line.
    QVERIFY(list.open(QIODevice::WriteOnly) && list.write(a.toUtf8() + '\n') > 0);
    // Closing flushes the line to disk before the program reads it, and lets the same object be
    // opened again below to compare.
    list.close();
    const Outcome outcome = run({"--long-edge", "100", "--manifest", target, "-f", "list.txt"});
    QCOMPARE(outcome.exitCode, exitCode);
    QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
    QCOMPARE(QImage(a).size(), QSize(400, 300));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(list.readAll(), a.toUtf8() + '\n');
    // Exit code 2 must leave nothing behind; with 1 the photo's result stays, but nothing else.
    QCOMPARE(results(), exitCode == 2 ? QStringList() : QStringList{"a_100x75.jpg"});
    // A manifest written over the result would be JSON and load as a null image of size 0x0.
    if (exitCode == 1)
        QCOMPARE(QImage(result("a_100x75.jpg")).size(), QSize(100, 75));
}

void TestResizerCliWeb::pad_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("colour");
    const QSize portrait(300, 400), landscape(400, 300), square(300, 300);
    for (const char *format : {"jpeg", "webp", "avif"}) {
        QTest::addRow("portrait, %s", format) << portrait << format << "white";
        QTest::addRow("landscape, %s", format) << landscape << format << "#ff0000";
        QTest::addRow("square, %s", format) << square << format << "#0000ff";
    }
    // JPEG is left out, as a transparent padding is refused for it.
    for (const char *format : {"webp", "avif"}) {
        QTest::addRow("portrait, %s, transparent", format) << portrait << format << "transparent";
        QTest::addRow("landscape, %s, transparent", format) << landscape << format << "transparent";
    }
}

// Exactly the box, the photo in its middle and the colour (or nothing) in
// the corners, whatever the photo's shape: both boxes leave margins to each.
void TestResizerCliWeb::pad() {
    QFETCH(QSize, source);
    QFETCH(QString, format);
    QFETCH(QString, colour);
    // The lists pair up to the boxes 200x100 and 100x200. A 300x400 photo becomes 75x100 in the
    // first, with margins left and right, and 100x133 in the second, with margins above and below,
    // so pixel (0, 0) lies in the padding both times.
    const Outcome outcome = run({"-W", "200,100", "-H", "100,200", "--pad", colour,
                                 "--output-format", format, photo("a.jpg", source)});
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.err));
    // The option says jpeg, but the file's suffix is jpg.
    const QString suffix = format == "jpeg" ? "jpg" : format;
    for (const QSize box : {QSize(200, 100), QSize(100, 200)}) {
        const QString name = QString("a_%1x%2.%3").arg(box.width()).arg(box.height()).arg(suffix);
        // The default RGB32 would drop the alpha that the corner check needs.
        const QImage back = readBack(result(name), QImage::Format_ARGB32);
        QCOMPARE(back.size(), box);
        QVERIFY2(near(back.pixel(back.rect().center()), QColor(Qt::darkGreen).rgb()),
                 qPrintable(name));
        const QRgb corner = back.pixel(0, 0);
        // A fully transparent pixel has no colour worth comparing, so only its alpha counts. For a
        // colour, near() ignores alpha, and full opacity is checked beside it.
        if (colour == "transparent")
            QCOMPARE(qAlpha(corner), 0);
        else
            QVERIFY2(near(corner, QColor(colour).rgb()) && qAlpha(corner) == 255, qPrintable(name));
    }
}

void TestResizerCliWeb::density_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    QTest::newRow("jpeg") << QStringList{} << "tagged_150x150.jpg";
    QTest::newRow("jpeg, smooth") << QStringList{"--filter", "smooth"} << "tagged_150x150.jpg";
    // --strip-metadata removes what the photo brought along, but the density asked for must still
    // be recorded.
    QTest::newRow("jpeg, no metadata") << QStringList{"--strip-metadata"} << "tagged_150x150.jpg";
    QTest::newRow("webp") << QStringList{"--output-format", "webp"} << "tagged_150x150.webp";
    QTest::newRow("avif, no metadata")
        << QStringList{"--output-format", "avif", "--strip-metadata"} << "tagged_150x150.avif";
}

// exiv2 reads the resolution back; a JPEG's JFIF header holds it in dpi too.
void TestResizerCliWeb::density() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    // A photo from the test data, as the flat ones that photo() saves are given no metadata of
    // their own.
    const QString source = QString(TEST_DATA_DIR) + "/metadata/tagged.jpg";
    const Outcome outcome = run(arguments << "--density"
                                          << "300" << source);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.err));
    const QByteArray exif = otherreaders::exiv2Says("-PEkv", result(name));
    // The " +" matches the run of spaces that exiv2 pads its columns with. Unit 2 means inches, so
    // 300/1 reads as 300 dpi.
    for (const char *line : {"Exif.Image.XResolution +300/1", "Exif.Image.YResolution +300/1",
                             "Exif.Image.ResolutionUnit +2"})
        QVERIFY2(QString(exif).contains(QRegularExpression(line)), exif.constData());
    // Only a JPEG has a JFIF header; for WebP and AVIF the Exif check is all there is.
    if (!name.endsWith(".jpg"))
        return;
    // FF D8, FF E0, its length, "JFIF\0", the version, then units (1: dpi) and X, Y.
    const QByteArray jfif = fixtures::contentOf(result(name)).mid(13, 5);
    // 01 is the unit, then 012c twice: 0x012c is 300, high byte first, for X and Y. The fields
    // start at byte 13, after 2 + 2 + 2 + 5 + 2 bytes.
    QCOMPARE(jfif, QByteArray::fromHex("01012c012c"));
}

QTEST_GUILESS_MAIN(TestResizerCliWeb)
#include "tst_resizercliweb.moc"
