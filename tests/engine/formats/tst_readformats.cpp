/*
 * Checks how source photos are recognised and how they are decoded at a reduced size. A format is
 * picked from the first bytes, its header is read, and the decode request then decides whether a
 * thumbnail, a reduced picture or the whole photo is decoded. The HEIF and WebP tests compare the
 * decoded size with the expected one and sample a few points to see that the picture is still
 * right. Rows and tests that need a decoder the build lacks are left out or skipped.
 */
#include "enginefixtures.h"
#include "heifdecoder.h"
#include "imagesource.h"
#include "readformats.h"
#include "scaledsource.h"
#include "webpscaled.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTest>

namespace {

// The tests below expect an 800 by 600 photo with a 160 by 120 thumbnail in it.
const QString thumbnailed = QStringLiteral(TEST_DATA_DIR "/heic/thumbnailed.heic");

QByteArray encoded(const char *format) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    fixtures::noisy(QSize(40, 30)).save(&buffer, format);
    return buffer.data();
}

// A file that cannot be opened gives an empty array, which then fails in the test that uses it.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Asks Qt's image plugins, which differ between builds; the names are in lower case.
bool reads(const char *format) {
    return QImageReader::supportedImageFormats().contains(format);
}

// Red on the left, blue on the right, white along the top, at any size.
bool showsFixture(const QImage &image) {
    // Points are fractions of the size, so one check serves a thumbnail and a full photo: 0.25 and
    // 0.6 give pixel 10, 18 in a 40 by 30 image. Red and blue suffice to tell the three colours
    // apart, as white is high in both, and the margin of 60 allows for lossy coding and scaling.
    const auto near = [&image](double x, double y, QColor wanted) {
        const QColor got = image.pixelColor(int(x * image.width()), int(y * image.height()));
        return qAbs(got.red() - wanted.red()) < 60 && qAbs(got.blue() - wanted.blue()) < 60;
    };
    return near(0.25, 0.6, Qt::red) && near(0.75, 0.6, Qt::blue) && near(0.5, 0.1, Qt::white);
}

// The fixture's picture as a WebP of size, opaque or with a transparent corner.
QByteArray fixtureWebp(const QSize &size, bool alpha) {
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(Qt::white);
    // The white band is the top quarter, 150 of 600 rows, so the point sampled at a tenth of the
    // height lies well inside it.
    const int top = size.height() / 4;
    for (int y = top; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, x < size.width() / 2 ? Qt::red : Qt::blue);
    // One transparent pixel makes the alpha channel count, and in the corner it stays clear of the
    // sampled points.
    if (alpha)
        image.setPixelColor(0, 0, Qt::transparent);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "WEBP", 90);
    return buffer.data();
}

} // namespace

class TestReadFormats : public QObject {
    Q_OBJECT

  private slots:
    void recognisedByContent_data();
    void recognisedByContent();
    void heifReducedThroughItsThumbnail_data();
    void heifReducedThroughItsThumbnail();
    void webpReducedWhileDecoded_data();
    void webpReducedWhileDecoded();
};

// The content alone names the format; what no entry reads is no format.
void TestReadFormats::recognisedByContent_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::newRow("JPEG") << fixtures::jpegBytes(fixtures::noisy(QSize(40, 30))) << "JPEG";
    QTest::newRow("PNG") << encoded("PNG") << "PNG";
    if (reads("webp"))
        QTest::newRow("WebP") << encoded("WEBP") << "WebP";
    if (reads("tiff"))
        QTest::newRow("TIFF") << encoded("TIFF") << "TIFF";
    if (engine::heifSupported())
        QTest::newRow("HEIC") << fileBytes(thumbnailed) << "HEIF";
    // Qt can read and write BMP, yet no name is expected: recognition goes by the engine's own
    // formats and not by Qt's plugins.
    QTest::newRow("BMP") << encoded("BMP") << "";
    // The text begins with the same two letters as a little-endian TIFF, so a check of those alone
    // would take it for one.
    QTest::newRow("text") << QByteArray("II said so\n") << "";
    QTest::newRow("nothing") << QByteArray() << "";
}

void TestReadFormats::recognisedByContent() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    // The first 64 bytes have to be enough to recognise a format. A null pointer means none, which
    // the rows write as an empty name.
    const engine::ReadFormat *format = engine::recognisedFormat(bytes.left(64));
    QCOMPARE(format ? format->name() : QString(), name);
    // Pointers are compared, so reading the header must lead to the very same format entry and not
    // to an equal copy.
    if (format)
        QCOMPARE(engine::readSourceHeader(bytes).format, format);
}

// A HEIF photo whose thumbnail covers what is asked is decoded from it, for a
// row of the list and for a small result; a larger one decodes the photo whole.
void TestReadFormats::heifReducedThroughItsThumbnail_data() {
    QTest::addColumn<QSize>("scaled");
    QTest::addColumn<QSize>("decoded");
    // The test asks for three times the result: 40 by 30 becomes 120 by 90, which the 160 by 120
    // thumbnail covers. For 200 by 150 it is 600 by 450, which it does not, so the photo is
    // decoded.
    QTest::newRow("small result: the thumbnail") << QSize(40, 30) << QSize(160, 120);
    QTest::newRow("large result: the photo") << QSize(200, 150) << QSize(800, 600);
}

void TestReadFormats::heifReducedThroughItsThumbnail() {
    if (!engine::heifSupported())
        QSKIP("This build reads no HEIF");
    QFETCH(QSize, scaled);
    QFETCH(QSize, decoded);
    const engine::SourceHeader header = engine::readSourceHeader(thumbnailed);
    QCOMPARE(header.fullSize, QSize(800, 600));
    const QByteArray bytes = fileBytes(thumbnailed);
    const engine::DecodedSource reduced =
        header.format->decode(bytes, header, engine::DecodeRequest{scaled * 3});
    QCOMPARE(reduced.stored.size(), decoded);
    QVERIFY(showsFixture(reduced.stored));
    // Whatever was decoded, the loaded source must end at exactly the size asked for.
    const engine::SourceImage source = engine::loadScaledSource(thumbnailed, header, scaled);
    QCOMPARE(source.image.size(), scaled);
    QVERIFY(showsFixture(source.image));
    // A list row reports the photo's full size although its picture comes from the thumbnail.
    const engine::RowImage row = engine::readRowImage(thumbnailed);
    QCOMPARE(row.fullSize, QSize(800, 600));
    QCOMPARE(row.decoded.size(), QSize(160, 120));
    QVERIFY(showsFixture(row.decoded));
}

// A WebP is decoded by libwebp straight to the size that covers the result, and
// the budget counts that size; a result larger than the photo takes it whole.
void TestReadFormats::webpReducedWhileDecoded_data() {
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<QSize>("scaled");
    QTest::addColumn<QSize>("decoded");
    // Three times 40 by 30 is 120 by 90, decoded as such; three times 1000 by 750 exceeds the 800
    // by 600 photo, which is then decoded at its own size.
    QTest::newRow("small result") << false << QSize(40, 30) << QSize(120, 90);
    QTest::newRow("small result, alpha") << true << QSize(40, 30) << QSize(120, 90);
    QTest::newRow("larger than the photo") << false << QSize(1000, 750) << QSize(800, 600);
}

void TestReadFormats::webpReducedWhileDecoded() {
    // Asking for one pixel out of 8 by 8 and getting 8 by 8 back shows that this build does not
    // reduce, and the sizes below would not hold.
    if (!reads("webp") || engine::webpDecodeSize(QSize(8, 8), QSize(1, 1)) == QSize(8, 8))
        QSKIP("This build decodes no WebP reduced");
    QFETCH(bool, alpha);
    QFETCH(QSize, scaled);
    QFETCH(QSize, decoded);
    const QByteArray bytes = fixtureWebp(QSize(800, 600), alpha);
    const engine::SourceHeader header = engine::readSourceHeader(bytes);
    QCOMPARE(header.format->name(), QStringLiteral("WebP"));
    const engine::DecodedSource reduced =
        header.format->decode(bytes, header, engine::DecodeRequest{scaled * 3});
    QCOMPARE(reduced.stored.size(), decoded);
    QCOMPARE(reduced.stored.hasAlphaChannel(), alpha);
    QVERIFY(showsFixture(reduced.stored));
    const auto lanczos = engine::ResizeFilter::Lanczos;
    const qint64 peak = header.format->peakBytes(header, scaled, lanczos, false);
    const qint64 whole = header.format->peakBytes(header, scaled, lanczos, true);
    // The estimate must fall below that for the whole photo exactly when the decode is reduced; in
    // the last row both describe the same decode.
    QCOMPARE(peak < whole, decoded != header.storedSize);
    // Four bytes for each decoded pixel are the least the peak can be, 43200 for 120 by 90. The
    // 64-bit factor comes first so that the product is not worked out in int.
    QVERIFY(peak >= qint64(4) * decoded.width() * decoded.height());
}

QTEST_MAIN(TestReadFormats)
#include "tst_readformats.moc"
