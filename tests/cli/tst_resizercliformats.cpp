/*
 * Runs resizer-cli on photos made on the spot and checks its exit status, its standard error and
 * the files it leaves, mostly for results in JPEG, WebP, AVIF and JPEG XL. A test builds a source
 * in the temporary directory, hands it with its options to run(), then looks in the "out" folder
 * there and reads the result back with a decoder or exiv2. The directory is the one state the
 * tests share, and init() replaces it before each data row, so no row sees files of another. Tests
 * that run the tool twice give the results different names or ask for overwriting. JPEG XL rows
 * are skipped when the tools to read them back are missing.
 */
#include "clirun.h"
#include "cmykfixtures.h"
#include "enginefixtures.h"
#include "metadata.h"
#include "metadatafixtures.h"
#include "otherreaders.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using engine::OutputFormat;
using fixtures::contentOf;

Q_DECLARE_METATYPE(engine::OutputFormat)

namespace {

using clirun::Outcome;

// Goes by the ending alone and is case-sensitive. Whatever is not .webp, .jxl or .avif counts as
// JPEG, so both .jpg and .jpeg need no case of their own, and an unexpected name is taken for JPEG
// too.
OutputFormat formatOf(const QString &name) {
    if (name.endsWith(".webp"))
        return OutputFormat::WebP;
    if (name.endsWith(".jxl"))
        return OutputFormat::Jxl;
    return name.endsWith(".avif") ? OutputFormat::Avif : OutputFormat::Jpeg;
}

} // namespace

// Qt Test calls the private slots as tests. One ending in _data fills a table first, and the slot
// of the same name then runs once for each row, fetching the columns by name: the QFETCH names and
// types must match those given to addColumn.
class TestResizerCliFormats : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void refusedBeforeWriting_data();
    void refusedBeforeWriting();
    void namesAndPixels_data();
    void namesAndPixels();
    void jpegAsBefore();
    void maxSize_data();
    void maxSize();
    void warnsOfMetadataLeftOut();
    void warnsOfGenericCmyk_data();
    void warnsOfGenericCmyk();
    void tooLongForWebp();
    void effort_data();
    void effort();

  private:
    Outcome run(const QStringList &arguments, const QString &preload = QString());
    QString photo(const QString &name);
    // Bare file names without their folder, so comparing with a list of one name also proves that
    // nothing else was written.
    QStringList results() const { return QDir(dir->filePath("out")).entryList(QDir::Files); }

    // Assigning a new directory destroys the old one, which removes its files from the disk.
    std::unique_ptr<QTemporaryDir> dir;
};

// Qt Test calls this before every data row, not just once a test. The tool is given "out" as its
// target, so the folder is made here before any run.
void TestResizerCliFormats::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(dir->path()).mkdir("out"));
}

Outcome TestResizerCliFormats::run(const QStringList &arguments, const QString &preload) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set in a copy of the environment that goes to the tool alone; this process and the reader
    // programs it starts keep their own.
    if (!preload.isEmpty())
        environment.insert("LD_PRELOAD", preload);
    return clirun::run(dir->path(), QStringList{"--dir", dir->filePath("out")} + arguments,
                       QByteArray(), environment);
}

// A flat 400x300 photo, written as PNG for the suffix "png" and as JPEG for any other. The format
// is named to save() rather than left to the file name. Returns an empty string when saving fails.
QString TestResizerCliFormats::photo(const QString &name) {
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = dir->filePath(name);
    return image.save(path, QFileInfo(path).suffix() == "png" ? "PNG" : "JPEG", 90) ? path
                                                                                    : QString();
}

// Status 2 and not a file: a batch is never half done in a format it cannot finish.
void TestResizerCliFormats::refusedBeforeWriting_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("preload");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown") << "png" << QString()
                             << "--output-format must be jpeg, webp, avif or jxl";
    // The extension is refused as a format name even though JPEG results are themselves called
    // .jpg.
    QTest::newRow("extension, not a format name")
        << "jpg" << QString() << "--output-format must be jpeg, webp, avif or jxl";
#ifdef NO_AV1_ENCODER
    // The macro holds what goes into LD_PRELOAD for this run; a build that does not define it has
    // no such row.
    QTest::newRow("avif without an AV1 encoder")
        << "avif" << NO_AV1_ENCODER << "--output-format avif: no AV1 encoder is available";
#endif
}

void TestResizerCliFormats::refusedBeforeWriting() {
    QFETCH(QString, format);
    QFETCH(QString, preload);
    QFETCH(QString, message);
    // Two photos, so that a refusal coming only after the first was done would show as a file in
    // "out".
    const Outcome outcome =
        run({"--output-format", format, photo("a.jpg"), photo("b.jpg")}, preload);
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY2(outcome.err.startsWith("resizer-cli: " + message), qPrintable(outcome.err));
    QVERIFY(results().isEmpty());
}

// The extension follows the format, whatever the source's was; the pixels are the
// photo's at the asked size, as another program reads them.
void TestResizerCliFormats::namesAndPixels_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("result");
    QTest::newRow("webp") << "webp"
                          << "a.jpg"
                          << "a_150x150.webp";
    QTest::newRow("avif") << "avif"
                          << "a.jpg"
                          << "a_150x150.avif";
    QTest::newRow("jxl from .JPG") << "jxl"
                                   << "d.JPG"
                                   << "d_150x150.jxl";
    // A .jpeg source keeps its own spelling of the extension, while a PNG made JPEG gets .jpg, as
    // in warnsOfMetadataLeftOut().
    QTest::newRow("jpeg, said") << "jpeg"
                                << "a.jpeg"
                                << "a_150x150.jpeg";
    QTest::newRow("webp from PNG") << "webp"
                                   << "picture.png"
                                   << "picture_150x150.webp";
    QTest::newRow("avif from .JPEG") << "avif"
                                     << "b.JPEG"
                                     << "b_150x150.avif";
    // The size goes in before the first dot, not the last, and only the last extension is
    // replaced.
    QTest::newRow("webp, two extensions") << "webp"
                                          << "c.orig.jpg"
                                          << "c_150x150.orig.webp";
}

void TestResizerCliFormats::namesAndPixels() {
    QFETCH(QString, format);
    QFETCH(QString, source);
    QFETCH(QString, result);
    if (format == "jxl" && !otherreaders::jxlMissing().isEmpty())
        QSKIP(qPrintable(otherreaders::jxlMissing()));
    // No size is given, so the default box of 150x150 applies, as the expected names show.
    const Outcome outcome = run({"--output-format", format, photo(source)});
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(results(), QStringList{result});
    const QString path = dir->filePath("out/" + result);
    const QImage back = formatOf(result) == OutputFormat::Jpeg
                            ? QImage(path)
                            : otherreaders::decoded(path, formatOf(result));
    // 400x300 fitted into 150x150 is scaled by 0.375: 150 wide and 112.5 high, which becomes 112.
    QCOMPARE(back.size(), QSize(150, 112));
    // Scaling a flat colour leaves it as it was, so a plain image of the result's size is all the
    // reference needed. The limit of 35 dB leaves room for what lossy coding changes.
    QImage green(back.size(), QImage::Format_RGB32);
    green.fill(Qt::darkGreen);
    QVERIFY2(otherreaders::psnr(back, green) > 35, qPrintable(result));
}

// Said or not, JPEG is written as it always was.
void TestResizerCliFormats::jpegAsBefore() {
    const QString source = dir->filePath("busy.jpg");
    QVERIFY(fixtures::writeJpeg(source, fixtures::noisy(QSize(400, 300))));
    // The two runs differ in --output-format and in the result's name, which lets both files stand
    // side by side for the comparison byte by byte.
    QCOMPARE(run({"--format", "plain", source}).exitCode, 0);
    QCOMPARE(run({"--format", "said", "--output-format", "jpeg", source}).exitCode, 0);
    QCOMPARE(contentOf(dir->filePath("out/said.jpg")), contentOf(dir->filePath("out/plain.jpg")));
}

// The limit holds with the metadata inside, searched on the format's own quality
// scale: below the quality asked for, and the metadata still there.
void TestResizerCliFormats::maxSize_data() {
    QTest::addColumn<QString>("format");
    QTest::newRow("webp") << "webp";
    QTest::newRow("avif") << "avif";
    QTest::newRow("jxl") << "jxl";
}

void TestResizerCliFormats::maxSize() {
    QFETCH(QString, format);
    if (format == "jxl" && !otherreaders::jxlMissing().isEmpty())
        QSKIP(qPrintable(otherreaders::jxlMissing()));
    const QString source = dir->filePath("busy.jpg");
    const QImage busy = fixtures::noisy(QSize(400, 300));
    // The metadata of tagged.jpg is put into the noisy picture's JPEG, giving a source that is
    // both hard to compress and tagged.
    const QByteArray tagged = engine::carryMetadata(TEST_DATA_DIR "/metadata/tagged.jpg",
                                                    fixtures::jpegBytes(busy, 95), busy.size());
    QVERIFY(fixtures::writeBytes(source, tagged));
    // The box is the source's own size, so only the quality can bring the file down. Overwriting
    // is asked for because all three runs write the same name.
    const QStringList common{
        "--output-format", format,       "-W",          "400", "-H", "300", "-q", "95",
        "--format",        "%filename%", "--overwrite", "all"};
    QCOMPARE(run(common + QStringList{source}).exitCode, 0);
    const QString result = dir->filePath("out/busy." + format);
    const qint64 unlimited = contentOf(result).size();
    // With an unlimited result of 100000 bytes the limit is 60000, and the fitted file must have
    // more than 30000: a search that drops far lower than it needs to fails as well.
    const qint64 limit = unlimited * 6 / 10;
    QCOMPARE(run(common + QStringList{"--max-size", QString::number(limit), source}).exitCode, 0);
    const qint64 fitted = contentOf(result).size();
    QVERIFY2(fitted <= limit && fitted > limit / 2, qPrintable(QString::number(fitted)));
    QVERIFY(otherreaders::exiv2Says("-PEkv", result).contains("Lumo 7"));
    QCOMPARE(otherreaders::decoded(result, formatOf(result)).size(), QSize(400, 300));
    const Outcome tooSmall = run(common + QStringList{"--max-size", "500", source});
    QCOMPARE(tooSmall.exitCode, 1);
    QVERIFY2(tooSmall.err.contains(": does not fit in 500 bytes: "), qPrintable(tooSmall.err));
    // The failed run was allowed to overwrite, yet the earlier result must still be there at its
    // size.
    QCOMPARE(contentOf(result).size(), fitted);
}

// A PNG's 70 kB XMP packet is more than a JPEG holds: it alone is left out, named on
// standard error, and the result is written with the rest, its profile whole.
void TestResizerCliFormats::warnsOfMetadataLeftOut() {
    const QString source = dir->filePath("large.png");
    const QByteArray icc = metadatafixtures::iccProfile(400);
    QVERIFY(metadatafixtures::writePhoto(source, "png", metadatafixtures::blocks(70000, icc)));
    const Outcome outcome = run({"--format", "%filename%", source});
    const QString result = dir->filePath("out/large.jpg");
    QCOMPARE(outcome.exitCode, 0);
    // One line of its own; libpng may also speak of the iCCP name exiv2 gave the source.
    const QRegularExpression line("^resizer-cli: " + QRegularExpression::escape(source) +
                                      ": warning: written without the XMP \\(\\d+ kB, more "
                                      "than a JPEG holds\\) \\(" +
                                      QRegularExpression::escape(result) + "\\)$",
                                  QRegularExpression::MultilineOption);
    QCOMPARE(outcome.err.count("resizer-cli:"), 1);
    QVERIFY2(line.match(outcome.err).hasMatch(), qPrintable(outcome.err));
    QVERIFY(otherreaders::exiv2Says("-PEkv", result).contains("Tester"));
    QVERIFY(otherreaders::exiv2Says("-PIkv", result).contains("pexura"));
    QCOMPARE(otherreaders::exiv2Says("-pC", result), icc);
}

// A CMYK photo without its own profile is written, and the warning says how its
// colours were made; one with a profile is written without a word.
void TestResizerCliFormats::warnsOfGenericCmyk_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("profile");
    QTest::newRow("JPEG") << "cmyk.jpg" << false;
    QTest::newRow("TIFF") << "cmyk.tif" << false;
    QTest::newRow("TIFF with a profile") << "cmyk.tif" << true;
}

void TestResizerCliFormats::warnsOfGenericCmyk() {
    QFETCH(QString, name);
    QFETCH(bool, profile);
    const QString source = dir->filePath(name);
    const QList<fixtures::Ink> inks{{0, 167, 187, 83}, {196, 106, 3, 64}};
    const QByteArray icc = profile ? fixtures::cmykProfile() : QByteArray();
    if (name.endsWith(".jpg"))
        QVERIFY(fixtures::writeBytes(source, fixtures::cmykJpeg(inks, JCS_CMYK, false, icc)));
    else
        QVERIFY(!fixtures::cmykTiff(inks, icc, fixtures::TiffLayout::Strips, source).isEmpty());
    const Outcome outcome = run({"-W", "32", "-H", "16", "--format", "%filename%", source});
    QCOMPARE(outcome.exitCode, 0);
    // The whole of standard error is compared, so any further line fails the row, and with a
    // profile it must be empty.
    QCOMPARE(outcome.err, profile ? QString()
                                  : "resizer-cli: " + source +
                                        ": warning: no CMYK colour profile: converted as "
                                        "generic CMYK\n");
    QCOMPARE(QImage(dir->filePath("out/cmyk.jpg")).size(), QSize(32, 16));
}

// libwebp takes at most 16383 pixels a side: such a result fails with that
// reason, and the same size as JPEG is still written.
void TestResizerCliFormats::tooLongForWebp() {
    // One pixel over the limit. Without --no-keep-aspect the 4:3 photo would be held to about 10x8
    // by the height and never reach that width.
    const Outcome outcome = run({"-W", "16384", "-H", "8", "--no-keep-aspect", "--output-format",
                                 "webp,jpeg", photo("a.jpg")});
    // One failed result is enough for status 1, although the other was written.
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.err.contains("a.jpg: WebP takes at most 16383 pixels a side"),
             qPrintable(outcome.err));
    QCOMPARE(results(), QStringList{"a_16384x8.jpg"});
}

// The effort each format has without --effort gives the same bytes as without it;
// another gives another file, which the format's own reader still takes.
void TestResizerCliFormats::effort_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("effort");
    QTest::addColumn<bool>("same");
    // The least PSNR against the default's result, in dB. libjxl codes this
    // fixture's fine pattern differently enough at its efforts 1 and 9 to come out
    // less alike (measured 23 and 27 dB against effort 7).
    QTest::addColumn<double>("alike");
    QTest::newRow("webp at 4, its default") << "webp"
                                            << "4" << true << 30.0;
    QTest::newRow("webp at 0") << "webp"
                               << "0" << false << 30.0;
    QTest::newRow("webp at 6") << "webp"
                               << "6" << false << 30.0;
    QTest::newRow("avif at 3, its default") << "avif"
                                            << "3" << true << 30.0;
    QTest::newRow("avif at 0") << "avif"
                               << "0" << false << 30.0;
    QTest::newRow("jxl at 7, its default") << "jxl"
                                           << "7" << true << 30.0;
    // The bounds for these two rows lie a little under the measured values: 20 for 23 dB here, 25
    // for 27 dB at effort 9.
    QTest::newRow("jxl at 1") << "jxl"
                              << "1" << false << 20.0;
    QTest::newRow("jxl at 9") << "jxl"
                              << "9" << false << 25.0;
}

void TestResizerCliFormats::effort() {
    QFETCH(QString, format);
    QFETCH(QString, effort);
    QFETCH(bool, same);
    QFETCH(double, alike);
    if (format == "jxl" && !otherreaders::jxlMissing().isEmpty())
        QSKIP(qPrintable(otherreaders::jxlMissing()));
    const QString source = dir->filePath("busy.jpg");
    QVERIFY(fixtures::writeJpeg(source, fixtures::noisy(QSize(400, 300))));
    const QStringList common{"--output-format", format, "-W", "200", "-H", "150"};
    QCOMPARE(run(common + QStringList{"--format", "plain", source}).exitCode, 0);
    QCOMPARE(run(common + QStringList{"--format", "set", "--effort", effort, source}).exitCode, 0);
    const QString plain = dir->filePath("out/plain." + format);
    const QString set = dir->filePath("out/set." + format);
    // Works both ways: a default row fails if the bytes differ, and another row fails if they are
    // equal, which would mean that --effort had no influence.
    QCOMPARE(contentOf(set) == contentOf(plain), same);
    const QImage back = otherreaders::decoded(set, formatOf(set));
    QCOMPARE(back.size(), QSize(200, 150));
    QVERIFY2(otherreaders::psnr(back, otherreaders::decoded(plain, formatOf(plain))) > alike,
             qPrintable(effort));
    // execute() gives a negative number when the program cannot be started or crashes, so a
    // missing webpinfo fails the row instead of skipping it.
    if (format == "webp")
        QCOMPARE(QProcess::execute("webpinfo", {"-quiet", set}), 0);
}

// Makes a QCoreApplication only, so the tests need no display.
QTEST_GUILESS_MAIN(TestResizerCliFormats)

#include "tst_resizercliformats.moc"
