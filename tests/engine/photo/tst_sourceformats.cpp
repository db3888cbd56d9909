/*
 * Takes HEIF, PNG, WebP and TIFF pictures through the engine's header reading, list rows, loaders
 * and batch, and checks size, orientation and the white that replaces transparency; a BMP has to
 * be refused. The pictures are plain colour areas, so a few sampled pixels tell whether one was
 * turned, mirrored or flattened wrongly. Samples are taken at fractions of the width and height,
 * which lets one check serve the full and the scaled image. Qt Test runs initTestCase first, and
 * if it fails the other tests do not run.
 */
#include "batchpipeline.h"
#include "batchreport.h"
#include "enginetestmain.h"
#include "heifdecoder.h"
#include "imagesource.h"
#include "pipelineruns.h"
#include "scaledsource.h"

#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <exiv2/exiv2.hpp>

namespace {

const QString heicPath = QStringLiteral(TEST_DATA_DIR "/heic/rotated.heic");
const QString mirroredPath = QStringLiteral(TEST_DATA_DIR "/heic/mirrored.heic");

// Close enough for lossy formats.
bool near(QRgb pixel, QColor wanted) {
    // Each channel may be off by up to 39: for pure red, a pixel of (216, 39, 39) still passes and
    // (215, 0, 0) does not.
    return qAbs(qRed(pixel) - wanted.red()) < 40 && qAbs(qGreen(pixel) - wanted.green()) < 40 &&
           qAbs(qBlue(pixel) - wanted.blue()) < 40;
}

// x and y are fractions from 0 up to but not including 1, since 1 would fall just past the last
// pixel. On a 40x30 image, (0.8, 0.5) reads pixel (32, 15).
QRgb at(const QImage &image, double x, double y) {
    return image.pixel(int(x * image.width()), int(y * image.height()));
}

// rotated.heic upright: red top half, blue bottom half, white right quarter.
bool heicUpright(const QImage &image) {
    // The samples at 0.3 stay clear of the white quarter, which begins at 0.75. Red over blue
    // rules out an upside-down image, and white at 0.9 rules out one mirrored left to right.
    return near(at(image, 0.3, 0.2), Qt::red) && near(at(image, 0.3, 0.8), Qt::blue) &&
           near(at(image, 0.9, 0.5), Qt::white);
}

// mirrored.heic upright: turned as rotated.heic, then mirrored left to right, so
// its white quarter is on the left.
bool heicMirroredUpright(const QImage &image) {
    // The last sample is red here but white in an image that was turned and not mirrored, so a
    // lost mirroring cannot pass.
    return near(at(image, 0.7, 0.2), Qt::red) && near(at(image, 0.7, 0.8), Qt::blue) &&
           near(at(image, 0.1, 0.5), Qt::white) && near(at(image, 0.9, 0.2), Qt::red);
}

// Left half fully transparent, right half opaque red.
QImage halfTransparent(const QSize &size) {
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the whole image is cleared before half of it is
    // painted.
    image.fill(Qt::transparent);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // image is returned. Taking the width minus its half also covers odd widths: 81 gives 40
    // transparent and 41 red columns.
    QPainter(&image).fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(),
                              Qt::red);
    return image;
}

// A missing key gives an empty string, which then fails the comparison with an expected value.
QString exifValue(const QString &path, const char *key) {
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    const auto pos = image->exifData().findKey(Exiv2::ExifKey(key));
    return pos == image->exifData().end() ? QString() : QString::fromStdString(pos->toString());
}

engine::BatchSettings settingsInto(const QString &directory, const QSize &box) {
    engine::BatchSettings settings;
    settings.width = box.width();
    settings.height = box.height();
    settings.cutMethod = engine::CutMethod::Without;
    settings.directory = directory;
    // Sources and results share one directory in these tests. The added "_small" keeps the result
    // of png.jpg, png_small.jpg, from having its source's name.
    settings.nameTemplate = "%filename%_small";
    settings.quality = 95;
    return settings;
}

} // namespace

class TestSourceFormats : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void heicUprightOnEveryPath_data();
    void heicUprightOnEveryPath();
    void heicResizedWithItsExif();
    void formatsIn_data();
    void formatsIn();
};

void TestSourceFormats::initTestCase() {
    QVERIFY2(engine::heifSupported(), "this build reads no HEIF (libheif missing)");
    QVERIFY(QFile::exists(heicPath));
}

void TestSourceFormats::heicUprightOnEveryPath_data() {
    // The fixture is stored 160x120 with a quarter turn, and its EXIF repeats the turn.
    // mirrored.heic is stored alike, turned and then mirrored, with no EXIF.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("mirrored");
    // The first column selects the branch the test takes. The size is what the image must measure,
    // and for "scaled" it is also the size asked for.
    for (bool mirrored : {false, true}) {
        const char *fixture = mirrored ? "mirrored" : "rotated";
        QTest::addRow("%s, header", fixture) << "header" << QSize(120, 160) << mirrored;
        QTest::addRow("%s, list row", fixture) << "row" << QSize(120, 160) << mirrored;
        QTest::addRow("%s, whole (preview)", fixture) << "whole" << QSize(120, 160) << mirrored;
        QTest::addRow("%s, scaled (batch)", fixture) << "scaled" << QSize(60, 80) << mirrored;
    }
}

void TestSourceFormats::heicUprightOnEveryPath() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, mirrored);
    // This local name hides the constant of the same name, so the "::" is needed: without it the
    // variable would be initialised from itself.
    const QString heicPath = mirrored ? mirroredPath : ::heicPath;
    const engine::SourceHeader header = engine::readSourceHeader(heicPath);
    QCOMPARE(header.problem, QString());
    // The header has to report the upright size, 120x160, although the pixels are stored as
    // 160x120.
    QCOMPARE(header.fullSize, QSize(120, 160));
    QImage image;
    if (path == "row") {
        const engine::RowImage row = engine::readRowImage(heicPath);
        QVERIFY(row.readable);
        QCOMPARE(row.fullSize, QSize(120, 160));
        // The thumbnail keeps the 3:4 shape: 160 rows become 24, and 120 columns become 18.
        QCOMPARE(engine::makeThumbnail(row.decoded).size(), QSize(18, 24));
        image = row.decoded;
    } else if (path == "whole") {
        image = engine::loadSource(heicPath).image;
    } else if (path == "scaled") {
        image = engine::loadScaledSource(heicPath, header, size).image;
    } else {
        // The "header" rows end here, as their checks are the ones made above for each row and
        // there is no image to look at.
        return;
    }
    QCOMPARE(image.size(), size);
    QVERIFY2(mirrored ? heicMirroredUpright(image) : heicUpright(image),
             "the HEIC photo is not upright");
}

void TestSourceFormats::heicResizedWithItsExif() {
    QTemporaryDir dir;
    QVERIFY(QFile::copy(heicPath, dir.filePath("IMG_0001.HEIC")));
    const engine::BatchReport report = pipelineruns::runToEnd(engine::BatchPipeline(
        {{dir.filePath("IMG_0001.HEIC"), QString()}}, settingsInto(dir.path(), QSize(60, 80))));
    QCOMPARE(report.written, 1);
    const QString result = dir.filePath("IMG_0001_small.jpg");
    QImageReader reader(result);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    // QImageReader does not apply the EXIF orientation unless told to, so the check below sees the
    // pixels as they are stored in the result.
    const QImage image = reader.read();
    QCOMPARE(image.size(), QSize(60, 80));
    QVERIFY2(heicUpright(image), "the result is not upright");
    QCOMPARE(exifValue(result, "Exif.Photo.DateTimeOriginal"), QString("2021:07:14 09:30:00"));
    QCOMPARE(exifValue(result, "Exif.Image.Make"), QString("Tarvello Optics"));
    // The pixels are already upright, so the tag must be 1. The source's own value, copied along,
    // would make a viewer turn the picture a second time.
    QCOMPARE(exifValue(result, "Exif.Image.Orientation"), QString("1"));
}

void TestSourceFormats::formatsIn_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("result"); // empty: refused
    QTest::newRow("PNG, transparent") << "clear.png" << QByteArray("PNG") << "clear_small.jpg";
    // The content decides, not the name: a PNG called .jpg is converted, while a BMP called .jpg
    // is refused.
    QTest::newRow("PNG named .jpg") << "png.jpg" << QByteArray("PNG") << "png_small.jpg";
    QTest::newRow("WebP, transparent") << "web.webp" << QByteArray("WEBP") << "web_small.jpg";
    QTest::newRow("TIFF, transparent") << "scan.TIF" << QByteArray("TIFF") << "scan_small.jpg";
    QTest::newRow("BMP named .jpg") << "bmp.jpg" << QByteArray("BMP") << "";
}

// Each source: left half transparent, right half red. JPEG has no alpha, so
// the transparent half must come out white, not black.
void TestSourceFormats::formatsIn() {
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(QString, result);
    QTemporaryDir dir;
    const QString source = dir.filePath(name);
    // The format is passed explicitly because QImageWriter would otherwise choose it from the
    // suffix and write png.jpg as a real JPEG.
    QImageWriter writer(source, format);
    writer.setQuality(100);
    QVERIFY2(writer.write(halfTransparent(QSize(80, 60))), qPrintable(writer.errorString()));

    const engine::SourceHeader header = engine::readSourceHeader(source);
    const engine::BatchReport report = pipelineruns::runToEnd(
        engine::BatchPipeline({{source, QString()}}, settingsInto(dir.path(), QSize(40, 30))));
    // A refused format has to be turned down alike by the header, the list row and the batch.
    if (result.isEmpty()) {
        QCOMPARE(header.problem, QString("not a readable JPEG"));
        QVERIFY(!engine::readRowImage(source).readable);
        QCOMPARE(report.written, 0);
        return;
    }
    QCOMPARE(header.problem, QString());
    QCOMPARE(report.written, 1);
    QImageReader reader(dir.filePath(result));
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    QCOMPARE(image.size(), QSize(40, 30));
    // In the 40x30 result the colours meet at column 20. The samples at columns 8 and 32 lie well
    // away from that edge, where resizing and JPEG blend them.
    QVERIFY2(near(at(image, 0.2, 0.5), Qt::white), "transparency not flattened onto white");
    QVERIFY(near(at(image, 0.8, 0.5), Qt::red));
    const QImage thumbnail = engine::makeThumbnail(engine::readRowImage(source).decoded);
    QVERIFY2(near(at(thumbnail, 0.2, 0.5), Qt::white), "the thumbnail is not on white");
}

ENGINE_TEST_MAIN(TestSourceFormats)
#include "tst_sourceformats.moc"
