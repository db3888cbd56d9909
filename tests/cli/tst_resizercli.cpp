/*
 * Runs resizer-cli as a separate process and judges it by its exit code, its output and the files
 * it leaves. Before each test row init() makes a new folder with an empty out folder in it;
 * photo() puts sources there, withOut() directs the results to out, run() starts the program and
 * results() lists what was written. The statuses expected are 0 when all went well, 1 when a photo
 * failed while others were still written, 2 for bad usage and 130 after Ctrl-C. Only interrupted()
 * starts the process itself, because it has to signal it while it runs.
 */
#include "../engine/enginefixtures.h"
#include "clirun.h"
#include "writeformats.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <exiv2/exiv2.hpp>
#include <signal.h>

namespace {

using clirun::Outcome;

// Looks beside the test's own executable, so both have to be built into one folder.
QString program() {
    return QCoreApplication::applicationDirPath() + "/resizer-cli";
}

using fixtures::contentOf;

// The state letter of a process in /proc: T when stopped, Z once it has ended.
char processState(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // The file is gone once the process has ended and been waited for. The '?' then equals no
    // state letter, so a wait for T goes on and a wait for anything but T ends.
    if (!stat.open(QIODevice::ReadOnly))
        return '?';
    const QByteArray line = stat.readAll();
    // The process name stands in parentheses and may itself hold spaces or a ')', so the last one
    // is looked for. The state follows after one space: in "7 (x) y) T 1" the last ')' is at 7 and
    // the T at 9.
    const qsizetype name = line.lastIndexOf(')');
    return name < 0 ? '?' : line.at(name + 2);
}

// The results whose writing has ended: a temporary file has another name.
QStringList finished(const QStringList &names) {
    // Fits interrupted() alone, which asks for 3000 x 3000. The name carries the box asked for,
    // not the size of the picture, which is 3000 x 2250 there.
    return names.filter(QRegularExpression("_3000x3000\\.jpg$"));
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows of the one
// without that ending. The private members below the slots are helpers and are not run as tests.
class TestResizerCli : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each row, not just once for each test, so no row finds the files
    // of another.
    void init();
    void badUsageWritesNothing_data();
    void badUsageWritesNothing();
    void helpAndVersion_data();
    void helpAndVersion();
    void namesAndSizes_data();
    void namesAndSizes();
    void overwrite_data();
    void overwrite();
    void listFile();
    void listFromStream_data();
    void listFromStream();
    void samePathOnce_data();
    void samePathOnce();
    void notPhotoFormatRefused_data();
    void notPhotoFormatRefused();
    void otherFormatsIn_data();
    void otherFormatsIn();
    void failuresOnStandardError();
    void defaultFolderIsThePhotos();
    void damagedOnStandardError_data();
    void damagedOnStandardError();
    void filters_data();
    void filters();
    void maxSize();
    void keepDate();
    void location_data();
    void location();
    void interrupted();

  private:
    // Takes the arguments as they are and adds no --dir. The input is what the program reads on
    // standard input.
    Outcome run(const QStringList &arguments, const QByteArray &input = QByteArray());
    // Returns the full path of a one-coloured JPEG. The usual 400 x 300 fits the default box of
    // 150 x 150 as 150 x 112, since 150 * 300 / 400 is 112.5 and the half is dropped; several
    // tests expect that size.
    QString photo(const QString &name, const QSize &size = QSize(400, 300));
    // Puts --dir in front, so arguments that bring their own --dir must not pass through here.
    QStringList withOut(const QStringList &arguments) const;
    // QDir sorts by name unless told otherwise, so expected lists have to be written in that
    // order, not in the order of the arguments.
    QStringList results() const { return QDir(dir->filePath("out")).entryList(QDir::Files); }

    // Owns the folder of the current row. Giving it a new one in init() deletes the former folder
    // with all it holds, so no path may be kept from one row to the next.
    std::unique_ptr<QTemporaryDir> dir;
};

void TestResizerCli::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(dir->path()).mkdir("out"));
}

Outcome TestResizerCli::run(const QStringList &arguments, const QByteArray &input) {
    return clirun::run(dir->path(), arguments, input);
}

QString TestResizerCli::photo(const QString &name, const QSize &size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = dir->filePath(name);
    image.save(path, "JPEG", 90);
    return path;
}

QStringList TestResizerCli::withOut(const QStringList &arguments) const {
    return QStringList{"--dir", dir->filePath("out")} + arguments;
}

void TestResizerCli::badUsageWritesNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    // A piece of text that standard error must contain; the rest of the message is free to change.
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"--size", "5", "a.jpg"} << "size";
    QTest::newRow("width zero") << QStringList{"--width", "0", "a.jpg"} << "--width";
    QTest::newRow("height not a number") << QStringList{"--height", "tall", "a.jpg"} << "--height";
    QTest::newRow("quality above 100") << QStringList{"--quality", "101", "a.jpg"} << "--quality";
    QTest::newRow("jobs zero") << QStringList{"--jobs", "0", "a.jpg"} << "--jobs";
    QTest::newRow("cut method unknown") << QStringList{"--cut", "centre", "a.jpg"} << "--cut";
    QTest::newRow("overwrite unknown")
        << QStringList{"--overwrite", "some", "a.jpg"} << "--overwrite";
    // Standard input is a pipe here: nobody can answer.
    QTest::newRow("ask without a terminal")
        << QStringList{"--overwrite", "ask", "a.jpg"} << "terminal";
    QTest::newRow("both aspect options")
        << QStringList{"--keep-aspect", "--no-keep-aspect", "a.jpg"} << "exclude";
    QTest::newRow("no photos") << QStringList{"--width", "10"} << "no photos";
    QTest::newRow("list file missing") << QStringList{"-f", "nolist.txt"} << "list";
    QTest::newRow("folder missing") << QStringList{"--dir", "nowhere", "a.jpg"} << "does not exist";
    QTest::newRow("filter unknown") << QStringList{"--filter", "bicubic", "a.jpg"} << "--filter";
    QTest::newRow("effort for jpeg") << QStringList{"--effort", "4", "a.jpg"}
                                     << "--effort needs --output-format webp, avif or jxl";
    // One message serves a number outside the range and a word that is no number, so the rows
    // below share it.
    const QString webpRange = "--effort must be a whole number from 0 to 6 for webp";
    const QString avifRange = "--effort must be a whole number from 0 to 9 for avif";
    QTest::newRow("effort above webp's")
        << QStringList{"--output-format", "webp", "--effort", "7", "a.jpg"} << webpRange;
    QTest::newRow("effort not a number")
        << QStringList{"--output-format", "webp", "--effort", "fast", "a.jpg"} << webpRange;
    QTest::newRow("effort below avif's")
        << QStringList{"--output-format", "avif", "--effort", "-1", "a.jpg"} << avifRange;
    QTest::newRow("effort above avif's")
        << QStringList{"--output-format", "avif", "--effort", "10", "a.jpg"} << avifRange;
    // A build without libjxl refuses the format itself first.
    const QString jxlRange = engine::formatUnavailable(engine::OutputFormat::Jxl).isEmpty()
                                 ? "--effort must be a whole number from 1 to 9 for jxl"
                                 : "--output-format jxl: this build writes no JPEG XL";
    QTest::newRow("effort below jxl's")
        << QStringList{"--output-format", "jxl", "--effort", "0", "a.jpg"} << jxlRange;
    QTest::newRow("effort above jxl's")
        << QStringList{"--output-format", "jxl", "--effort", "10", "a.jpg"} << jxlRange;
    // 8 lies within avif's 0 to 9 but above webp's 6. One value has to suit each format in the
    // list that takes an effort, so webp's range is the one reported.
    QTest::newRow("effort above one format's of two")
        << QStringList{"--output-format", "jpeg,avif,webp", "--effort", "8", "a.jpg"} << webpRange;
    // In turn: nothing, zero, zero with a unit, no number, a negative one, a fraction of a byte,
    // an unknown unit, a space before the unit and a unit of two letters. The value goes into the
    // row's name to keep the names apart.
    for (const char *size : {"", "0", "0k", "abc", "-5k", "1.5", "10x", "2 k", "1.5GB"})
        QTest::addRow("max size '%s'", size)
            << QStringList{"--max-size", size, "a.jpg"} << "--max-size";
}

void TestResizerCli::badUsageWritesNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // The photo is there and readable in every row, so a refusal comes from the arguments and not
    // from a missing source.
    photo("a.jpg");
    // The row with a missing folder names its own --dir; a second one from withOut() would blur
    // what is tested.
    const bool ownDir = arguments.contains("--dir");
    const Outcome outcome = run(ownDir ? arguments : withOut(arguments));
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
    QVERIFY(results().isEmpty());
    // An empty out folder is not enough: a result could also have landed beside the photo, so the
    // folder itself may hold the source alone.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"a.jpg"});
}

void TestResizerCli::helpAndVersion_data() {
    QTest::addColumn<QString>("option");
    // Each text is looked for after simplified() has turned every run of white space into one
    // space. Write them with single spaces, even where the help breaks its line.
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("help") << "--help"
                          << QStringList{"Usage: resizer-cli [options]",
                                         "--overwrite",
                                         "default is ask",
                                         "%filename%",
                                         "%width%",
                                         "%height%",
                                         "%date%",
                                         "%time%",
                                         "%count%",
                                         "%hash%"};
    QTest::newRow("version") << "--version" << QStringList{"resizer-cli"};
    QTest::newRow("shrink-only rule")
        << "--help" << QStringList{"--shrink-only", "its scale capped at 1"};
    QTest::newRow("position kept")
        << "--help" << QStringList{"--strip-location", "Results keep the position by default"};
    QTest::newRow("size limit") << "--help" << QStringList{"--max-size", "250k, 1.5M or bytes"};
    QTest::newRow("filter") << "--help"
                            << QStringList{"--filter", "The default is lanczos", "4:4:4",
                                           "quality 90", "the window's"};
    QTest::newRow("scale") << "--help"
                           << QStringList{"--scale <percent>", "nearest pixel, halves up",
                                          "at least 1", "the result's own size"};
    QTest::newRow("long edge") << "--help"
                               << QStringList{"--long-edge <px>", "longer side", "1 to 32000"};
    QTest::newRow("smart") << "--help"
                           << QStringList{"Random or Smart", "plain or blurred background"};
    QTest::newRow("formats") << "--help"
                             << QStringList{"--output-format <format>",
                                            "jpeg, webp, avif or jxl",
                                            "cjxl maps its quality",
                                            "libwebp's (lossy, default preset)",
                                            "libheif's AV1 quality",
                                            "4:4:4 from it",
                                            "IPTC is not"};
    QTest::newRow("sizes and formats")
        << "--help"
        << QStringList{"A list such as 800,400", "A list such as 320,640,1280",
                       "A list such as webp,jpeg", "With several sizes it applies to each"};
    QTest::newRow("manifest") << "--help"
                              << QStringList{"--manifest <file>", "- for standard output",
                                             "the manifest names that file for each size"};
    QTest::newRow("pad and density")
        << "--help" << QStringList{"--pad <color>", "transparent", "--density <dpi>"};
    QTest::newRow("effort") << "--help"
                            << QStringList{"--effort <n>", "libwebp's method (4)",
                                           "libaom's speed being 9 less it (3, speed 6)"};
}

void TestResizerCli::helpAndVersion() {
    QFETCH(QString, option);
    QFETCH(QStringList, shown);
    // No photo is made for this test: both options have to succeed without any.
    const Outcome outcome = run({option});
    QCOMPARE(outcome.exitCode, 0);
    const QString out = QString::fromLocal8Bit(outcome.out);
    // Compared across the line breaks of the help's layout.
    for (const QString &text : shown)
        QVERIFY2(out.simplified().contains(text), qPrintable(text + " not in:\n" + out));
    // The program's name, not the folder it was built in.
    QVERIFY2(!out.contains(QCoreApplication::applicationDirPath()), qPrintable(out));
}

void TestResizerCli::namesAndSizes_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // The name gives the box, 150 x 150, while the picture keeps its shape within it and is 112
    // high.
    QTest::newRow("defaults") << QStringList() << "a_150x150.jpg" << QSize(150, 112);
    QTest::newRow("Middle") << QStringList{"--cut", "Middle"} << "a_150x150.jpg" << QSize(150, 150);
    QTest::newRow("stretched") << QStringList{"--no-keep-aspect", "-W", "90", "-H", "200"}
                               << "a_90x200.jpg" << QSize(90, 200);
    QTest::newRow("enlarged, kept aspect")
        << QStringList{"--width", "800", "--height", "800"} << "a_800x800.jpg" << QSize(800, 600);
    // Spaces at both ends of the format are dropped and a run of them inside becomes one, so the
    // result is "shot 1" and not "  shot   1 ".
    QTest::newRow("counter starts at one")
        << QStringList{"--format", "  shot   %count% "} << "shot 1.jpg" << QSize(150, 112);
    // "hash" is only a mark: the true name depends on the bytes of the photo, which do not exist
    // yet, and the test works it out.
    QTest::newRow("hash") << QStringList{"--format", "%hash%", "--cut", "End"} << "hash"
                          << QSize(150, 150);
    // Fitting 400 x 300 into 800 x 800 would take a scale of 2. Capped at 1 it leaves the photo's
    // own size, while the name still says 800x800.
    QTest::newRow("shrink-only, smaller") << QStringList{"--shrink-only", "-W", "800", "-H", "800"}
                                          << "a_800x800.jpg" << QSize(400, 300);
    QTest::newRow("shrink-only, larger")
        << QStringList{"--shrink-only"} << "a_150x150.jpg" << QSize(150, 112);
    // Filling 800 x 200 needs the larger of 800 / 400 and 200 / 300, which is 2. Capped at 1 the
    // photo stays 400 x 300, and the cut then takes only the height down to 200.
    QTest::newRow("shrink-only, mixed, Middle")
        << QStringList{"--shrink-only", "--cut", "Middle", "-W", "800", "-H", "200"}
        << "a_800x200.jpg" << QSize(400, 200);
    // Stretching scales each side by itself: the width stays at 400 instead of doubling, the
    // height shrinks from 300 to 200. The size equals the row above, but here nothing is cut off.
    QTest::newRow("shrink-only, mixed, stretched")
        << QStringList{"--shrink-only", "--no-keep-aspect", "-W", "800", "-H", "200"}
        << "a_800x200.jpg" << QSize(400, 200);
}

void TestResizerCli::namesAndSizes() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QString source = photo("a.jpg");
    if (name == "hash") {
        QFile file(source);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The name expected is the MD5 of the source file's bytes in capital hex digits, not a
        // hash of the result.
        name = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex().toUpper() +
               ".jpg";
    }
    const Outcome outcome = run(withOut(arguments << source));
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(results(), QStringList{name});
    QCOMPARE(QImage(dir->filePath("out/" + name)).size(), size);
}

// Without a terminal on standard input nobody can be asked: "none". Each
// result kept is named, so a script's log shows what was not written.
void TestResizerCli::overwrite_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("default without a terminal") << QStringList() << false;
    QTest::newRow("none") << QStringList{"--overwrite", "none"} << false;
    QTest::newRow("all") << QStringList{"--overwrite", "all"} << true;
}

void TestResizerCli::overwrite() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, replaced);
    QString kept;
    for (const QString name : {"a", "b"}) {
        const QString existing = dir->filePath("out/" + name + "_150x150.jpg");
        // Opening for writing creates an empty file in place of an earlier result. Emptiness after
        // the run then tells a kept file from a replaced one, as no JPEG is empty.
        QVERIFY(QFile(existing).open(QIODevice::WriteOnly));
        // The lines are gathered in the order the photos are given, and standard error is compared
        // as a whole, so the program has to report in that order too.
        kept += "resizer-cli: kept existing " + existing + '\n';
    }
    const Outcome outcome = run(withOut(arguments << photo("a.jpg") << photo("b.jpg")));
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(contentOf(dir->filePath("out/a_150x150.jpg")).isEmpty(), !replaced);
    QCOMPARE(contentOf(dir->filePath("out/b_150x150.jpg")).isEmpty(), !replaced);
    QCOMPARE(outcome.err, replaced ? QString() : kept);
}

// The list is the caller's file: read, never deleted.
void TestResizerCli::listFile() {
    const QString list = dir->filePath("list.txt");
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The list holds an empty line and ends one line in CR LF. Neither may turn into a path: an
    // empty path or one with a trailing CR would fail and change the exit code.
    file.write((photo("a.jpg") + "\n\n" + photo("b.jpg") + "\r\n").toLocal8Bit());
    // Closing writes out what QFile still buffers; the program would otherwise find a short or
    // empty list.
    file.close();
    // The photo given as an argument comes on top of those in the list, so three results are
    // expected.
    const Outcome outcome = run(withOut({"-f", list, photo("c.jpg")}));
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(results(), (QStringList{"a_150x150.jpg", "b_150x150.jpg", "c_150x150.jpg"}));
    QVERIFY(QFile::exists(list));
}

// A list on a pipe has no size: it is read to its end.
void TestResizerCli::listFromStream_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("dash") << "-";
    // Opened like any path, yet it is the same pipe as the dash, so its reported size says nothing
    // about how much is to come.
    QTest::newRow("/dev/stdin") << "/dev/stdin";
}

void TestResizerCli::listFromStream() {
    QFETCH(QString, list);
    const QByteArray paths = (photo("a.jpg") + "\n\n" + photo("b.jpg") + "\r\n").toLocal8Bit();
    const Outcome outcome = run(withOut({"-f", list}), paths);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(results(), (QStringList{"a_150x150.jpg", "b_150x150.jpg"}));
}

// As in the source list: paths are compared as written, and one given again
// is the same photo, resized once.
void TestResizerCli::samePathOnce_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("twice given") << QStringList{"a.jpg", "a.jpg"} << QByteArray()
                                 << QStringList{"shot 1.jpg"};
    // The path comes three times, once as an argument and twice in the list, so repeats are
    // dropped across both sources and within the list.
    QTest::newRow("given and listed") << QStringList{"a.jpg", "-f", "-"}
                                      << QByteArray("a.jpg\na.jpg\n") << QStringList{"shot 1.jpg"};
    // Both paths lead to one file, but they differ as text and so count as two photos.
    QTest::newRow("written otherwise") << QStringList{"a.jpg", "./a.jpg"} << QByteArray()
                                       << QStringList{"shot 1.jpg", "shot 2.jpg"};
}

void TestResizerCli::samePathOnce() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, list);
    QFETCH(QStringList, written);
    photo("a.jpg");
    // The counter makes a repeat visible: a path taken twice would also leave "shot 2.jpg", where
    // names built from the photo's name would simply coincide.
    const Outcome outcome = run(withOut(QStringList{"--format", "shot %count%"} + arguments), list);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(results(), written);
}

// Qt reads BMP, but it is no photo format: named and refused, as the source
// list refuses it; the rest is written.
void TestResizerCli::notPhotoFormatRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("BMP") << "picture.bmp";
    // The misleading name shows that the content decides, not the extension.
    QTest::newRow("BMP named .jpg") << "picture.jpg";
}

void TestResizerCli::notPhotoFormatRefused() {
    QFETCH(QString, name);
    const QString bmp = dir->filePath(name);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    // The format is passed explicitly, or the row named picture.jpg would be saved as a real JPEG
    // and not be refused.
    QVERIFY(image.save(bmp, "BMP"));
    const Outcome outcome = run(withOut({bmp, photo("a.jpg")}));
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.err, "resizer-cli: " + bmp + ": not a readable JPEG\n");
    QCOMPARE(results(), QStringList{"a_150x150.jpg"});
}

// Other photo formats come out as JPEG named .jpg in place of their extension.
void TestResizerCli::otherFormatsIn_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("result");
    QTest::newRow("HEIC") << "IMG_0001.HEIC"
                          << "IMG_0001_150x150.jpg";
    QTest::newRow("PNG") << "picture.png"
                         << "picture_150x150.jpg";
    QTest::newRow("PNG named .jpg") << "png.jpg"
                                    << "png_150x150.jpg";
    QTest::newRow("WebP") << "picture.webp"
                          << "picture_150x150.jpg";
    QTest::newRow("TIFF") << "scan.tif"
                          << "scan_150x150.jpg";
}

void TestResizerCli::otherFormatsIn() {
    QFETCH(QString, name);
    QFETCH(QString, result);
    const QString source = dir->filePath(name);
    if (name.endsWith(".HEIC")) {
        // The HEIC photo is a file from the test data; the other formats are written here by Qt's
        // own writers.
        QVERIFY(QFile::copy(TEST_DATA_DIR "/heic/rotated.heic", source));
    } else {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        // Only the row with png.jpg has the suffix jpg, and there PNG is forced so that name and
        // content disagree. The other rows follow their suffix.
        QVERIFY(
            QImageWriter(source, QFileInfo(source).suffix() == "jpg" ? "png" : "").write(image));
    }
    const Outcome outcome = run(withOut({source}));
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.exitCode, 0);
    // The extension is replaced and not added to, so picture.png must not become
    // picture.png_150x150.jpg.
    QCOMPARE(results(), QStringList{result});
    QCOMPARE(QImageReader(dir->filePath("out/" + result)).format(), QByteArray("jpeg"));
}

// Each failure on standard error with its reason; the rest is still written.
void TestResizerCli::failuresOnStandardError() {
    QDir(dir->path()).mkdir("photos");
    const QString good = photo("photos/a.jpg");
    const QString missing = dir->filePath("missing.jpg");
    const QString source = photo("b.jpg"); // its result would be itself
    const QByteArray before = contentOf(source);
    const Outcome outcome =
        run({"--dir", dir->path(), "--format", "%filename%", good, missing, source});
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.err.contains(missing + ": "), qPrintable(outcome.err));
    QVERIFY2(outcome.err.contains(source + ": "), qPrintable(outcome.err));
    // Two failures, two lines: the good photo adds none, and no failure is reported twice.
    QCOMPARE(outcome.err.count('\n'), 2);
    QCOMPARE(contentOf(source), before);
    QCOMPARE(QImage(dir->filePath("a.jpg")).size(), QSize(150, 112));
}

void TestResizerCli::defaultFolderIsThePhotos() {
    QDir(dir->path()).mkdir("photos");
    const QString a = photo("photos/a.jpg"), b = photo("photos/b.jpg");
    // Calls run() without withOut(), so no --dir is given and the results have to appear next to
    // their photos. The relative paths are taken from the test's folder.
    const Outcome outcome = run({"photos/a.jpg", "photos/b.jpg"});
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY(QFile::exists(dir->filePath("photos/a_150x150.jpg")));
    QVERIFY(QFile::exists(dir->filePath("photos/b_150x150.jpg")));
}

// Written as far as it could be read, named with its reason, and the run fails.
void TestResizerCli::damagedOnStandardError_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray whole = fixtures::jpegBytes(fixtures::noisy(QSize(400, 300)));
    // Keeps the first six tenths of the bytes, so the file starts as a proper JPEG and breaks off
    // later. Multiplying before dividing matters, as 6 / 10 alone is 0 in whole numbers.
    QTest::newRow("truncated") << whole.left(whole.size() * 6 / 10) << "the file ends early";
    QTest::newRow("scrambled") << fixtures::scrambledJpeg(whole) << "corrupt data";
}

void TestResizerCli::damagedOnStandardError() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString source = dir->filePath("damaged.jpg");
    QVERIFY(fixtures::writeBytes(source, bytes));
    const QString good = photo("good.jpg");
    for (const QStringList &decode : {QStringList(), QStringList{"--full-decode"}}) {
        // The second pass meets the results of the first. Without "all" they would be kept, and
        // the lines saying so would upset the exact comparison of standard error.
        const Outcome outcome = run(withOut({"--overwrite", "all", source, good}) + decode);
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(outcome.err, "resizer-cli: " + source + ": damaged: " + reason + '\n');
        QCOMPARE(results(), (QStringList{"damaged_150x150.jpg", "good_150x150.jpg"}));
    }
}

// Ctrl-C, pressed twice: the results on their way are completed, none after
// them is started, and the status is the one shells expect. The run is frozen
// while its results are counted and the first Ctrl-C is sent, so that what it
// writes afterwards is known however fast the machine is.
void TestResizerCli::interrupted() {
    const QString first = photo("p00.jpg", QSize(1600, 1200));
    // One job keeps the number of photos under way small and known. The full decoding and the
    // enlargement to 3000 pixels make each photo slow enough for the run to be caught in the
    // middle.
    QStringList arguments = withOut({"--jobs", "1", "--full-decode", "-W", "3000", "-H", "3000"});
    for (int i = 0; i < 40; ++i) {
        const QString copy = dir->filePath(QStringLiteral("p%1.jpg").arg(i, 2, 10, QChar('0')));
        // For 0 the name is p00.jpg, the first photo itself. QFile::copy refuses an existing
        // target, so that turn skips the copy but still adds the path. The names must differ,
        // since a path given twice is resized once.
        QVERIFY(copy == first || QFile::copy(first, copy));
        arguments << copy;
    }
    QProcess process;
    process.start(program(), arguments);
    process.closeWriteChannel();
    const pid_t pid = pid_t(process.processId());
    // Any file will do here, even a temporary one: it only shows that the program is past its
    // start and at work.
    QTRY_VERIFY_WITH_TIMEOUT(!results().isEmpty(), 30000);
    QCOMPARE(::kill(pid, SIGSTOP), 0);
    // kill() returns once the signal is sent, not when the process has stopped, so the count below
    // has to wait for the state.
    QTRY_COMPARE(processState(pid), 'T'); // stopped, not ended
    const qsizetype before = finished(results()).size();
    // A stopped process does not act on SIGINT; it stays pending until SIGCONT. The first Ctrl-C
    // is therefore in place before any more work is done.
    QCOMPARE(::kill(pid, SIGINT), 0);
    QCOMPARE(::kill(pid, SIGCONT), 0);
    // Waits until the process runs again before the second SIGINT. Signals of one kind do not
    // queue, so two sent during the stop would arrive as one.
    QTRY_VERIFY(processState(pid) != 'T');
    ::kill(pid, SIGINT);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // 128 plus 2, the number of SIGINT. The program has to return it itself: death by the signal
    // would have shown as a crash in the check above.
    QCOMPARE(process.exitCode(), 130);
    QVERIFY(process.readAllStandardError().contains("interrupted"));
    // Read after the process has ended, so the list is final. If 3 results were finished at the
    // stop, at most 5 may be here now.
    const QStringList written = results();
    // With one job the run holds two photos beyond those written: they are on their way.
    QVERIFY2(before < 40 && written.size() <= before + 2,
             qPrintable(QString::number(before) + ": " + written.join(' ')));
    for (const QString &name : written) {
        QVERIFY2(name.endsWith("_3000x3000.jpg"), qPrintable(name)); // no temporary file
        // 1600 x 1200 fits a box of 3000 as 3000 x 2250. Loading each file also shows that none
        // was left without a readable header.
        QCOMPARE(QImage(dir->filePath("out/" + name)).size(), QSize(3000, 2250));
    }
}

// --filter smooth gives the window's very pixels and bytes: the photo as Qt reads
// it, expanded with Qt's smooth scaling, the middle cut out by hand and written by
// Qt at quality 75. 640 x 400 into 150 x 150 expands to 240 x 150 (150 * 640 / 400)
// and keeps columns 45 to 194; into 900 x 500 it expands to 900 x 562 (900 * 400 /
// 640) and keeps rows 31 to 530. The default filter is another one.
void TestResizerCli::filters_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QSize>("expanded");
    QTest::addColumn<QRect>("kept");
    // Whether the result must equal the reference. False asks for a difference, not just allows
    // one.
    QTest::addColumn<bool>("asWindow");
    QTest::newRow("smooth") << QStringList{"--filter", "smooth"} << QSize(240, 150)
                            << QRect(45, 0, 150, 150) << true;
    QTest::newRow("smooth, enlarged") << QStringList{"--filter", "smooth", "-W", "900", "-H", "500"}
                                      << QSize(900, 562) << QRect(0, 31, 900, 500) << true;
    // Same sizes and same cut as the first row, so only the filter and the way of writing can make
    // the result differ.
    QTest::newRow("default") << QStringList() << QSize(240, 150) << QRect(45, 0, 150, 150) << false;
}

void TestResizerCli::filters() {
    QFETCH(QStringList, arguments);
    QFETCH(QSize, expanded);
    QFETCH(QRect, kept);
    QFETCH(bool, asWindow);
    const QString source = dir->filePath("a.jpg");
    QVERIFY(fixtures::writeJpeg(source, fixtures::noisy(QSize(640, 400))));
    // Rows with their own -W are left alone. The others get a width of 150, the height staying at
    // its default of 150.
    const QStringList size = arguments.contains("-W") ? QStringList() : QStringList{"-W", "150"};
    QCOMPARE(run(withOut(arguments + size + QStringList{"--cut", "Middle", source})).exitCode, 0);
    const QImage window =
        QImage(source).scaled(expanded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).copy(kept);
    const QString ownPath = dir->filePath("window.jpg");
    QImageWriter writer(ownPath, "jpeg");
    writer.setQuality(75);
    QVERIFY(writer.write(window));
    // value(0) gives an empty name when nothing was written, where an index would abort; the null
    // check below then reports it.
    const QString name = results().value(0);
    const QString cliPath = dir->filePath("out/" + name);
    const QImage cli(cliPath), own(ownPath);
    QVERIFY(!cli.isNull() && !own.isNull());
    QCOMPARE(cli.size(), kept.size());
    QCOMPARE(cli == own, asWindow);
    // Qt's writer as well; its JFIF density is the screen's, which a program without one lacks.
    const auto withoutDensity = [](QByteArray jpeg) { return jpeg.replace(14, 4, "    "); };
    // Offset 14 follows from the head of a JFIF file: 2 bytes start marker, 2 APP0 marker, 2
    // length, 5 name, 2 version and 1 unit. The next four are the two densities. Blanking them
    // keeps the length, so all other bytes are still compared.
    QCOMPARE(withoutDensity(contentOf(cliPath)) == withoutDensity(contentOf(ownPath)), asWindow);
}

// k is 1,000 bytes: the three spellings of one limit give the same file.
void TestResizerCli::maxSize() {
    const QString source = dir->filePath("busy.jpg");
    QVERIFY(fixtures::writeJpeg(source, fixtures::noisy(QSize(400, 300))));
    QByteArray first;
    // 20 * 1,000, 20000 and 0.02 * 1,000,000 are the same number of bytes. With k as 1,024 the
    // first would be 20480 and could give another file.
    for (const QString limit : {"20k", "20000", "0.02M"}) {
        const Outcome outcome =
            run(withOut({"--max-size", limit, "-q", "95", "--overwrite", "all", source}));
        QCOMPARE(outcome.exitCode, 0);
        const QByteArray result = contentOf(dir->filePath("out/busy_150x150.jpg"));
        // The lower bound matters as well: a result far below the limit would fit but waste
        // quality that was allowed.
        QVERIFY(result.size() > 10000 && result.size() <= 20000);
        // The first is empty in the first turn only, as each result was just found to be over
        // 10000 bytes.
        QVERIFY(first.isEmpty() || result == first);
        first = result;
    }
    const QString existing = dir->filePath("out/busy_150x150.jpg");
    const Outcome tooSmall = run(withOut({"--max-size", "300", "--overwrite", "all", source}));
    QCOMPARE(tooSmall.exitCode, 1);
    // Both paths are escaped because a dot or a plus in them would act as a pattern. The size
    // reached at quality 1 is left open, as it depends on the encoder.
    const QRegularExpression reported("^resizer-cli: " + QRegularExpression::escape(source) +
                                      ": does not fit in 300 bytes: \\d+ bytes at quality 1 \\(" +
                                      QRegularExpression::escape(existing) + "\\)\n$");
    QVERIFY2(reported.match(tooSmall.err).hasMatch(), qPrintable(tooSmall.err));
    // "all" allows replacing, but a result that misses the limit must not take the place of the
    // earlier one.
    QCOMPARE(contentOf(existing), first);
}

void TestResizerCli::keepDate() {
    const QString source = photo("a.jpg");
    const QDateTime taken(QDate(2011, 3, 4), QTime(5, 6, 7));
    QFile file(source);
    // setFileTime() needs an open file. ReadWrite leaves the content alone, where WriteOnly would
    // empty the photo.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(taken, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(run(withOut({"--keep-date", source})).exitCode, 0);
    const QFileInfo result(dir->filePath("out/a_150x150.jpg"));
    // The date lies years back and the result is written now, so the two can only agree if the
    // program set it.
    QCOMPARE(result.fileTime(QFileDevice::FileModificationTime), taken);
}

void TestResizerCli::location_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("position");
    // Stands for the tags that are no position: the time taken, the camera model and the IPTC
    // data. It is apart from the position because --strip-location may remove only the latter.
    QTest::addColumn<bool>("metadata");
    QTest::newRow("kept by default") << QStringList() << true << true;
    QTest::newRow("strip-location") << QStringList{"--strip-location"} << false << true;
    QTest::newRow("strip-metadata") << QStringList{"--strip-metadata"} << false << false;
}

void TestResizerCli::location() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, position);
    QFETCH(bool, metadata);
    const QString source = dir->filePath("tagged.jpg");
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/metadata/tagged.jpg"), source));
    QCOMPARE(run(withOut(arguments << source)).exitCode, 0);
    // Exiv2 takes the path as bytes, so it is first put into the encoding of the file system.
    auto result = Exiv2::ImageFactory::open(
        QFile::encodeName(dir->filePath("out/tagged_150x150.jpg")).toStdString());
    // Exiv2 fills its tag containers only here; without this call exifData() would be empty and
    // the rows expecting no tags would pass for nothing.
    result->readMetadata();
    const Exiv2::ExifData &exif = result->exifData();
    const auto has = [&exif](const char *key) {
        return exif.findKey(Exiv2::ExifKey(key)) != exif.end();
    };
    QCOMPARE(has("Exif.GPSInfo.GPSLatitude"), position);
    QCOMPARE(has("Exif.GPSInfo.GPSLongitude"), position);
    QCOMPARE(has("Exif.Photo.DateTimeOriginal"), metadata);
    QCOMPARE(has("Exif.Image.Model"), metadata);
    QCOMPARE(result->iptcData().empty(), !metadata);
}

// The guiless main creates a QCoreApplication, which applicationDirPath() relies on, and needs no
// display. The moc file is included below because the Q_OBJECT class is declared in this source
// and not in a header.
QTEST_GUILESS_MAIN(TestResizerCli)
#include "tst_resizercli.moc"
