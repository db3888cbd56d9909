/*
 * Encodes a drawn picture as WebP and AVIF and has independent readers judge the result, so that
 * an encoder is not checked by its own decoder. The encoded helper gives both formats one call,
 * and written puts the bytes into the temporary directory for tools that need a path. The tests
 * cover picture quality, empty input, AVIF's colour resolution and the metadata carried from a
 * tagged photo. initTestCase comes first and fails the whole run if either encoder is absent.
 */
#include "avifencoder.h"
#include "enginefixtures.h"
#include "metadata.h"
#include "otherreaders.h"
#include "webpencoder.h"

#include <QPainter>
#include <QRadialGradient>
#include <QTemporaryDir>
#include <QTest>

using engine::OutputFormat;
using otherreaders::exiv2Says;

// Needed for the enum to serve as a column of the data tables.
Q_DECLARE_METATYPE(engine::OutputFormat)

namespace {

// Smooth shading with a few hard edges, as photos have both.
QImage photoLike(const QSize &size) {
    // A new QImage has undefined pixels; the gradient fill below covers the whole area before
    // anything else is drawn.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // The radius is the image's width, and beyond it the last colour goes on, so the far corners
    // are filled too.
    QRadialGradient sky(size.width() / 3.0, size.height() / 3.0, size.width());
    sky.setColorAt(0, QColor(250, 220, 160));
    sky.setColorAt(1, QColor(30, 60, 140));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(40, 120, 50));
    painter.drawEllipse(
        QRectF(size.width() * 0.4, size.height() * 0.5, size.width() * 0.5, size.height() * 0.4));
    return image;
}

// WebP gets its metadata in a second step on the finished file, while AVIF takes it during
// encoding. What either leaves out is not passed on here.
QByteArray encoded(OutputFormat format, const QImage &image, int quality,
                   const engine::ResultMetadata &metadata = engine::ResultMetadata()) {
    if (format == OutputFormat::WebP)
        return engine::withWebpMetadata(engine::encodeWebp(image, quality), metadata).bytes;
    return engine::encodeAvifWith(image, quality, metadata).bytes;
}

// The av1C box's chroma subsampling bits (x and y): 3 for 4:2:0, 0 for 4:4:4.
int av1Subsampling(const QByteArray &avif) {
    // The byte two past the four-letter name and version byte pair holds these bits above the two
    // for sample position: 0x0C shifted by two gives 3. A missing or cut box gives -1, which
    // matches no expected value.
    const qsizetype at = avif.indexOf("av1C");
    return at < 0 || at + 6 >= avif.size() ? -1 : (uchar(avif.at(at + 6)) >> 2) & 3;
}

const QString tagged = QStringLiteral(TEST_DATA_DIR "/metadata/tagged.jpg");

} // namespace

class TestResultEncoders : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void readByOthers_data();
    void readByOthers();
    void nothingToEncode_data();
    void nothingToEncode();
    void avifChromaFollowsQuality_data();
    void avifChromaFollowsQuality();
    void metadataReadByExiv2_data();
    void metadataReadByExiv2();
    void webpMetadataOnDamagedFile();

  private:
    QString written(const QString &name, const QByteArray &bytes);
    QTemporaryDir dir;
};

void TestResultEncoders::initTestCase() {
    // When a check fails here, Qt Test runs none of the other tests.
    QVERIFY(engine::webpSupported());
    QVERIFY2(engine::avifSupported(), "libheif has no AV1 encoder here");
}

// A null string means the file could not be written.
QString TestResultEncoders::written(const QString &name, const QByteArray &bytes) {
    const QString path = dir.filePath(name);
    return fixtures::writeBytes(path, bytes) ? path : QString();
}

// Odd sizes too: 4:2:0 halves them with rounding up, which a careless copy gets wrong.
void TestResultEncoders::readByOthers_data() {
    QTest::addColumn<OutputFormat>("format");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("minPsnr");
    for (const OutputFormat format : {OutputFormat::WebP, OutputFormat::Avif}) {
        const char *name = format == OutputFormat::WebP ? "webp" : "avif";
        QTest::addRow("%s, quality 75", name) << format << 75 << QSize(320, 240) << 34.0;
        // Halved with rounding up, 301 by 203 becomes 151 by 102. AVIF keeps its colour whole at
        // this quality, so there the one-pixel row at 80 is the one that meets the rounding.
        QTest::addRow("%s, quality 95, odd size", name) << format << 95 << QSize(301, 203) << 40.0;
        // The lowest quality still has to give a recognisable picture, hence a floor of 20 dB
        // instead of 34 or 40.
        QTest::addRow("%s, quality 1", name) << format << 1 << QSize(160, 120) << 20.0;
        QTest::addRow("%s, one pixel", name) << format << 80 << QSize(1, 1) << 30.0;
    }
}

void TestResultEncoders::readByOthers() {
    QFETCH(OutputFormat, format);
    QFETCH(int, quality);
    QFETCH(QSize, size);
    QFETCH(double, minPsnr);
    const QImage source = photoLike(size);
    // The row's name serves as the file name and has no extension, which is why the reader is told
    // the format.
    const QString path = written(QTest::currentDataTag(), encoded(format, source, quality));
    QVERIFY(!path.isEmpty());
    const QImage back = otherreaders::decoded(path, format);
    QCOMPARE(back.size(), size);
    const double psnr = otherreaders::psnr(back, source);
    QVERIFY2(psnr >= minPsnr, qPrintable(QString::number(psnr) + " dB"));
}

void TestResultEncoders::nothingToEncode_data() {
    QTest::addColumn<OutputFormat>("format");
    QTest::newRow("webp") << OutputFormat::WebP;
    QTest::newRow("avif") << OutputFormat::Avif;
}

void TestResultEncoders::nothingToEncode() {
    QFETCH(OutputFormat, format);
    // For WebP the empty bytes also pass through withWebpMetadata, which must not make a file out
    // of them.
    QVERIFY(encoded(format, QImage(), 75).isEmpty());
}

// As the JPEG results: the colour halved each way below quality 90, whole from it.
void TestResultEncoders::avifChromaFollowsQuality_data() {
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("subsampling");
    // 89 and 90 lie on either side of the limit, so a shift by one step shows up.
    QTest::newRow("89") << 89 << 3;
    QTest::newRow("90") << 90 << 0;
    QTest::newRow("100") << 100 << 0;
}

void TestResultEncoders::avifChromaFollowsQuality() {
    QFETCH(int, quality);
    QFETCH(int, subsampling);
    QCOMPARE(av1Subsampling(engine::encodeAvif(photoLike({64, 48}), quality)), subsampling);
}

// The photo's metadata as exiv2's tool reads it from the result: upright, the
// result's size, the position only when kept, XMP and the very colour profile.
void TestResultEncoders::metadataReadByExiv2_data() {
    QTest::addColumn<OutputFormat>("format");
    QTest::addColumn<engine::Location>("location");
    for (const OutputFormat format : {OutputFormat::WebP, OutputFormat::Avif}) {
        const char *name = format == OutputFormat::WebP ? "webp" : "avif";
        QTest::addRow("%s, position kept", name) << format << engine::Location::Keep;
        QTest::addRow("%s, position stripped", name) << format << engine::Location::Strip;
    }
}

void TestResultEncoders::metadataReadByExiv2() {
    QFETCH(OutputFormat, format);
    QFETCH(engine::Location, location);
    const QSize size(90, 120);
    const engine::ResultMetadata blocks = engine::adjustedMetadata(tagged, size, location);
    // Without this a tagged photo that lost its blocks would let the later comparison of profiles
    // pass on two empty outputs.
    QVERIFY(!blocks.exif.isEmpty() && !blocks.xmp.isEmpty() && !blocks.icc.isEmpty());
    const QString path =
        written(QTest::currentDataTag(), encoded(format, photoLike(size), 80, blocks));
    // The added space lets a value at the very end be matched together with the space after it;
    // without that space in the searches, "90" would also accept 900.
    const QString exif = QString::fromUtf8(exiv2Says("-PEkv", path)).simplified() + ' ';
    QVERIFY2(exif.contains("Exif.Image.Orientation 1 "), qPrintable(exif));
    QVERIFY2(exif.contains("Exif.Photo.PixelXDimension 90 "), qPrintable(exif));
    QVERIFY2(exif.contains("Exif.Photo.PixelYDimension 120 "), qPrintable(exif));
    QVERIFY2(exif.contains("Exif.Image.Model Lumo 7"), qPrintable(exif));
    // The source's thumbnail shows the old picture, so it must not come along.
    QVERIFY(!exif.contains("Exif.Thumbnail."));
    QCOMPARE(exif.contains("Exif.GPSInfo.GPSLatitude "), location == engine::Location::Keep);
    const QString xmp = QString::fromUtf8(exiv2Says("-PXkv", path)).simplified();
    QVERIFY2(xmp.contains("Xmp.tiff.Orientation 1"), qPrintable(xmp));
    // The raw profile bytes are compared, not a description of them.
    QCOMPARE(exiv2Says("-pC", path), exiv2Says("-pC", tagged));
    // Adding the metadata must leave the picture readable at its size.
    QCOMPARE(otherreaders::decoded(path, format).size(), size);
}

// A file libwebpmux cannot take apart is given back as it was.
void TestResultEncoders::webpMetadataOnDamagedFile() {
    const QByteArray webp = engine::encodeWebp(photoLike({40, 30}), 75);
    const engine::ResultMetadata blocks = engine::adjustedMetadata(tagged, {40, 30});
    // Twenty bytes are the 12-byte RIFF header and the 8-byte header of the first chunk, so the
    // file stops before any picture data.
    const engine::CarriedResult damaged = engine::withWebpMetadata(webp.left(20), blocks);
    QCOMPARE(damaged.bytes, webp.left(20));
    // The blocks that found no place are reported to the caller, not dropped silently.
    QVERIFY(!damaged.leftOut.isEmpty());
    // With nothing to add, even an intact file comes back byte for byte.
    QCOMPARE(engine::withWebpMetadata(webp, engine::ResultMetadata()).bytes, webp);
}

QTEST_GUILESS_MAIN(TestResultEncoders)
#include "tst_resultencoders.moc"
