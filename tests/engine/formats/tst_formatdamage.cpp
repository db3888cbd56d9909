/*
 * Runs damaged, turned and unusual image files through the engine's loading paths and its batch
 * pipeline. The files are made on the spot in a temporary directory, partly by ImageMagick's
 * convert, and written results are read back from disk. Damage must leave a usable image and a
 * reason in the report; an EXIF orientation must be applied to the pixels just once; and PNG
 * variants must match ImageMagick's own reading of them.
 */
#include "batchpipeline.h"
#include "batchreport.h"
#include "damagefixtures.h"
#include "enginefixtures.h"
#include "enginetestmain.h"
#include "exiv2reader.h"
#include "imagesource.h"
#include "pipelineruns.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

using namespace damagefixtures;

// Where the red half of halves() is in an image.
QString redSide(const QImage &image) {
    // Takes a point as fractions of the sides, so one test serves the original and the reduced
    // result. The thresholds are loose because lossy compression shifts pure red and blue.
    const auto red = [&image](double x, double y) {
        const QRgb pixel = image.pixel(int(x * image.width()), int(y * image.height()));
        return qRed(pixel) > 200 && qBlue(pixel) < 60;
    };
    // Each answer also needs the opposite point not to be red, so an image that is red all over
    // gives "none". With a left-right split both points on the middle column have the same colour,
    // and the first two tests fail as they should.
    if (red(0.5, 0.15) && !red(0.5, 0.85))
        return "top";
    if (red(0.5, 0.85) && !red(0.5, 0.15))
        return "bottom";
    if (red(0.15, 0.5) && !red(0.85, 0.5))
        return "left";
    return red(0.85, 0.5) && !red(0.15, 0.5) ? "right" : "none";
}

// Puts one file through the whole pipeline into a 30 x 30 box without cropping, so proportions are
// kept. The result is named after its source: turned.png becomes turned_small.jpg in the directory
// given.
engine::BatchReport resized(const QString &source, const QString &directory) {
    engine::BatchSettings settings;
    settings.width = 30;
    settings.height = 30;
    settings.cutMethod = engine::CutMethod::Without;
    settings.directory = directory;
    settings.nameTemplate = "%filename%_small";
    settings.quality = 95;
    return pipelineruns::runToEnd(engine::BatchPipeline({{source, QString()}}, settings));
}

// The largest difference of any channel between two images of one size.
int largestDifference(const QImage &a, const QImage &b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    // The loops follow the first image's size, so the second must be at least as large.
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                qAbs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

} // namespace

class TestFormatDamage : public QObject {
    Q_OBJECT

  private slots:
    void damageReported_data();
    void damageReported();
    void uprightByExif_data();
    void uprightByExif();
    void pngAsImageMagickReadsIt_data();
    void pngAsImageMagickReadsIt();
};

// The first word of kind picks how the file is built and also becomes its extension; "intact" only
// keeps the rows apart, as damaged carries the expectation.
void TestFormatDamage::damageReported_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("JPEG, scan scrambled") << "jpeg" << true;
    QTest::newRow("JPEG, intact") << "jpeg intact" << false;
    QTest::newRow("TIFF with a JPEG strip, scrambled") << "tiff" << true;
    QTest::newRow("TIFF with a JPEG strip, intact") << "tiff intact" << false;
    QTest::newRow("PNG, a chunk's CRC wrong") << "png" << true;
    QTest::newRow("PNG, intact") << "png intact" << false;
}

// Damage any library tells of is reported as libjpeg's is: written as far as
// it could be read, with our reason.
void TestFormatDamage::damageReported() {
    QFETCH(QString, kind);
    QFETCH(bool, damaged);
    QTemporaryDir dir;
    const QImage image = fixtures::noisy(QSize(240, 160));
    QByteArray bytes;
    if (kind.startsWith("jpeg"))
        bytes = encoded(image, "jpeg");
    else if (kind.startsWith("tiff"))
        bytes = jpegTiff(dir.path(), image);
    else
        bytes = damaged ? pngWithBadCrc(image) : encoded(image, "png");
    // The PNG has had its damage built in above, through the wrong CRC. JPEG and TIFF are made
    // whole first, and their compressed scan is scrambled here.
    if (damaged && kind != "png")
        bytes = scrambledScan(bytes);
    QVERIFY(!bytes.isEmpty());
    const QString source = dir.filePath("photo." + kind.section(' ', 0, 0));
    QVERIFY(write(source, bytes));

    const engine::SourceImage loaded = engine::loadSource(source);
    // Damage alone must not cost the image: it is still loaded, and the flag is what tells it from
    // an intact one.
    QVERIFY(!loaded.image.isNull());
    QCOMPARE(loaded.damaged, damaged);
    const engine::BatchReport report = resized(source, dir.path());
    // A damaged file counts as written and is listed as damaged as well, so the two counts do not
    // exclude each other.
    QCOMPARE(report.written, 1);
    QCOMPARE(report.damaged.size(), damaged ? 1 : 0);
    if (damaged)
        QCOMPARE(report.damaged.first().reason, QString("corrupt data"));
}

// Orientation 6 asks for a quarter turn clockwise, which takes the red left side to the top; 8
// turns the other way, to the bottom, and 3 is a half turn, to the right. Only the quarter turns
// swap 60 x 40 to 40 x 60.
void TestFormatDamage::uprightByExif_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("upright");
    QTest::addColumn<QString>("red");
    QTest::newRow("PNG, 6") << QByteArray("png") << 6 << QSize(40, 60) << "top";
    QTest::newRow("PNG, 8") << QByteArray("png") << 8 << QSize(40, 60) << "bottom";
    QTest::newRow("PNG, 3") << QByteArray("png") << 3 << QSize(60, 40) << "right";
    QTest::newRow("PNG, 1") << QByteArray("png") << 1 << QSize(60, 40) << "left";
    QTest::newRow("WebP, 6") << QByteArray("webp") << 6 << QSize(40, 60) << "top";
    QTest::newRow("WebP, 8") << QByteArray("webp") << 8 << QSize(40, 60) << "bottom";
    QTest::newRow("JPEG, 6") << QByteArray("jpeg") << 6 << QSize(40, 60) << "top";
    QTest::newRow("TIFF, 6") << QByteArray("tiff") << 6 << QSize(40, 60) << "top";
}

// Stored 60x40, red on the left: the EXIF's turn is applied on every path, the
// probe's size is upright, and the result's tag then says 1.
void TestFormatDamage::uprightByExif() {
    QFETCH(QByteArray, format);
    QFETCH(int, orientation);
    QFETCH(QSize, upright);
    QFETCH(QString, red);
    QTemporaryDir dir;
    const QImage stored = halves(QSize(60, 40));
    // Used for PNG, WebP and JPEG, which carry EXIF as a separate block. The TIFF is given the
    // bare orientation number instead.
    const QByteArray exif = exifBlock(orientation);
    QByteArray bytes;
    if (format == "png")
        bytes = pngWith(stored, pngChunk("eXIf", exif));
    else if (format == "webp")
        bytes = webpWithExif(dir.path(), stored, exif);
    else if (format == "jpeg")
        bytes = jpegWithExif(encoded(stored, "jpeg"), exif);
    else
        bytes = orientedTiff(dir.path(), stored, orientation);
    QVERIFY(!bytes.isEmpty());
    const QString source = dir.filePath(format == "jpeg" ? "turned.jpg" : "turned." + format);
    QVERIFY(write(source, bytes));

    // The probe, the full load and the row image are checked one by one, since a turn missed or
    // applied twice in any of them would show up only there.
    QCOMPARE(engine::readSourceHeader(source).fullSize, upright);
    const engine::SourceImage loaded = engine::loadSource(source);
    QCOMPARE(loaded.image.size(), upright);
    QCOMPARE(redSide(loaded.image), red);
    const engine::RowImage row = engine::readRowImage(source);
    QCOMPARE(row.decoded.size(), upright);
    QCOMPARE(redSide(row.decoded), red);

    QCOMPARE(resized(source, dir.path()).written, 1);
    const QString result = dir.filePath("turned_small.jpg");
    const QImage written(result);
    // The box is applied to the upright size: 40 x 60 becomes 20 x 30, and 60 x 40 becomes 30 x
    // 20.
    QCOMPARE(written.size(), upright.scaled(30, 30, Qt::KeepAspectRatio));
    // QImage does not apply the orientation tag by default, so this looks at the pixels as stored:
    // they must have been turned already.
    QCOMPARE(redSide(written), red);
    QByteArray said;
    QVERIFY(exiv2reader::read("-PEkv", result, &said));
    // With the pixels turned, a tag still saying 6 would make viewers turn them again.
    // simplified() reduces exiv2's column padding to single spaces, so the key and value can be
    // matched as one string.
    QVERIFY2(said.simplified().contains("Exif.Image.Orientation 1"), said.constData());
}

// The last option is always the format prefix for the output name; the test relies on that
// position.
void TestFormatDamage::pngAsImageMagickReadsIt_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("grey");
    QTest::newRow("palette") << QStringList{"PNG8:"} << false;
    QTest::newRow("grey palette") << QStringList{"-colorspace", "Gray", "PNG8:"} << true;
    QTest::newRow("grey") << QStringList{"-colorspace", "Gray", "-define", "png:color-type=0",
                                         "-depth",      "8",    "PNG:"}
                          << true;
    QTest::newRow("grey, 16 bits")
        << QStringList{"-colorspace", "Gray", "-depth", "16", "PNG:"} << true;
    QTest::newRow("RGB, 16 bits") << QStringList{"-depth", "16", "PNG48:"} << false;
    // The -fx expression sets alpha to column / width, from 0 at the left to 47/48 at the right,
    // so blending over white is tested at many levels.
    QTest::newRow("RGBA, interlaced")
        << QStringList{"-alpha", "set",        "-channel", "A",     "-fx",
                       "i/w",    "-interlace", "PNG",      "PNG32:"}
        << false;
}

// Each kind of PNG decodes to ImageMagick's pixels (over white), grey staying grey.
void TestFormatDamage::pngAsImageMagickReadsIt() {
    QFETCH(QStringList, options);
    QFETCH(bool, grey);
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.png"), reference = dir.filePath("reference.ppm");
    QVERIFY(fixtures::noisy(QSize(48, 32)).save(plain));
    QString made = dir.filePath("made.png");
    QStringList arguments{plain};
    // Splits off the prefix and glues it to the path: the palette row runs convert with plain.png
    // and then PNG8: directly followed by the path of made.png.
    arguments << options.mid(0, options.size() - 1) << options.last() + made;
    QVERIFY(ran("convert", arguments));
    // The reference is made from the same file the engine loads, flattened on white and cut to 8
    // bits, because PPM has no alpha channel.
    QVERIFY(ran("convert", {made, "-background", "white", "-flatten", "-depth", "8", reference}));

    const engine::SourceImage loaded = engine::loadSource(made);
    QCOMPARE(loaded.problem, QString());
    QCOMPARE(loaded.image.size(), QSize(48, 32));
    QVERIFY(largestDifference(loaded.image, QImage(reference)) <= 2);
    // Equal pixels would not reveal a grey image widened to RGB, so the format is checked; either
    // grey depth will do.
    if (grey)
        QVERIFY(loaded.image.format() == QImage::Format_Grayscale8 ||
                loaded.image.format() == QImage::Format_Grayscale16);
}

ENGINE_TEST_MAIN(TestFormatDamage)
#include "tst_formatdamage.moc"
