/*
 * Checks the JPEG decoding layer from the inside out: raw decodes at a scale given in eighths, the
 * choice of that scale, and whole files loaded upright at an exact size. Expected results come
 * from Qt's own reader, from sizes worked out by hand, or from images drawn by the shared
 * fixtures. File loads take two steps, a header read first and then a load that is handed that
 * header, so the loader's answer rests on both. Failures are checked as carefully as successes:
 * broken input must give a null image, while damaged input must give an image and a report.
 */
#include "enginefixtures.h"
#include "enginetestmain.h"
#include "jpegdecoder.h"
#include "scaledsource.h"
#include "transformation.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

using namespace engine;

namespace {

// Gives the pixels as stored, with no EXIF turn applied; the caller turns them. A file that cannot
// be opened gives a null image.
QImage decodeFile(const QString &path, int eighths) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray bytes = file.readAll();
    return decodeJpegScaled(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(),
                            eighths);
}

// QImageReader leaves the EXIF turn out unless asked, so the automatic transform has to be set
// before the read.
QImage readUpright(const QString &path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

// Keeps no fields, so no test depends on what another one left behind. Qt Test pairs a slot with
// its rows by name, the test's name plus "_data"; rename both together or QFETCH finds no columns.
class TestJpegDecoder : public QObject {
    Q_OBJECT

  private slots:
    void wholeDecodeMatchesQtUpright_data();
    void wholeDecodeMatchesQtUpright();
    void scaledSidesRoundUp_data();
    void scaledSidesRoundUp();
    void coveringEighths_data();
    void coveringEighths();
    void cheapestCoveringScale_data();
    void cheapestCoveringScale();
    void corruptDataIsTold_data();
    void corruptDataIsTold();
    void brokenInputGivesNull_data();
    void brokenInputGivesNull();
    void scaledSourceIsUprightAtExactSize_data();
    void scaledSourceIsUprightAtExactSize();
    void scaledSourceReportsProblems();
    void sourceShrinkingWhileReadIsNoCrash();
};

// Same libjpeg settings as Qt's reader, so a whole decode turned upright must
// give Qt's pixels exactly, under every EXIF orientation.
void TestJpegDecoder::wholeDecodeMatchesQtUpright_data() {
    QTest::addColumn<int>("tag");
    for (int tag = 1; tag <= 8; ++tag)
        QTest::addRow("orientation %d", tag) << tag;
}

void TestJpegDecoder::wholeDecodeMatchesQtUpright() {
    QFETCH(int, tag);
    const QString path = fixtures::orientationFixture(tag);
    QImageReader reader(path);
    // The reader is asked only for the orientation here; its own pixels are not used. Our decode
    // is turned by that same transformation, which leaves the decoder as the thing compared.
    const QImage ours = applyTransformation(decodeFile(path, 8), reader.transformation());
    // Image equality also compares the format, so Qt's picture is brought to RGB32 first.
    const QImage qt = readUpright(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(ours.size(), qt.size());
    QVERIFY(ours == qt);
}

void TestJpegDecoder::scaledSidesRoundUp_data() {
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<int>("eighths");
    QTest::addColumn<QSize>("expected");
    // 803 / 8 = 100.4 and 601 / 8 = 75.1, both rounded up, give 101 x 76. At three eighths, 301.1
    // and 225.4 give 302 x 226.
    QTest::newRow("eighth") << QSize(803, 601) << 1 << QSize(101, 76);
    QTest::newRow("three eighths") << QSize(803, 601) << 3 << QSize(302, 226);
    QTest::newRow("whole") << QSize(803, 601) << 8 << QSize(803, 601);
    // Zero eighths is treated as one: 80 / 8 = 10, and 60 / 8 = 7.5 rounds up to 8.
    QTest::newRow("below one clamps to one") << QSize(80, 60) << 0 << QSize(10, 8);
}

void TestJpegDecoder::scaledSidesRoundUp() {
    QFETCH(QSize, stored);
    QFETCH(int, eighths);
    QFETCH(QSize, expected);
    const QByteArray bytes = fixtures::jpegBytes(fixtures::marked(stored));
    const QImage image =
        decodeJpegScaled(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(), eighths);
    QCOMPARE(image.size(), expected);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QVERIFY(fixtures::sameContent(image, fixtures::marked(stored)));
}

void TestJpegDecoder::coveringEighths_data() {
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("need");
    QTest::addColumn<int>("eighths");
    // 2048 of 4000 is 4.1 eighths, so four would give only 2000 pixels and five are needed.
    QTest::newRow("12 MP for twice 1024 x 768") << QSize(4000, 3000) << QSize(2048, 1536) << 5;
    // One eighth of 4001 x 3001 rounds up to exactly 501 x 376. Plain division would give 500 x
    // 375 and wrongly ask for two eighths.
    QTest::newRow("rounding up counts") << QSize(4001, 3001) << QSize(501, 376) << 1;
    // The width needs less than one eighth, but 500 of 1000 rows need four; the more demanding
    // side wins.
    QTest::newRow("one side decides") << QSize(6000, 1000) << QSize(300, 500) << 4;
    // Enlarging is not the decoder's work, so the answer stops at eight.
    QTest::newRow("larger than the source") << QSize(800, 600) << QSize(1600, 1200) << 8;
}

void TestJpegDecoder::coveringEighths() {
    QFETCH(QSize, stored);
    QFETCH(QSize, need);
    QFETCH(int, eighths);
    // The qualifier is needed: inside this class the bare name means the test slot.
    QCOMPARE(engine::coveringEighths(stored, need), eighths);
}

// Of the scales that cover 2.5 (3 for a small result) times a Lanczos result,
// the cheapest: 7/8 gives way to the whole decode; 3/8, 5/8 and 6/8 stay, as the
// larger decode would save them too little for its memory.
void TestJpegDecoder::cheapestCoveringScale_data() {
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<QSize>("scaled");
    QTest::addColumn<int>("eighths");
    const QSize photo(4000, 3000);
    QTest::newRow("1/8") << photo << false << QSize(100, 75) << 1;
    // Tells the two factors apart: 2.5 x 400 = 1000 would fit in 2/8, but 3 x 400 = 1200 needs the
    // 1500 pixels of 3/8.
    QTest::newRow("3/8, cheaper than 4/8") << photo << false << QSize(400, 300) << 3;
    QTest::newRow("4/8") << photo << false << QSize(640, 480) << 4;
    // The factor is 2.5 here: 2.5 x 1000 = 2500 is exactly 5/8 of 4000, whereas a factor of 3
    // would need 6/8.
    QTest::newRow("5/8, cheaper than 8/8") << photo << false << QSize(1000, 750) << 5;
    QTest::newRow("6/8, nearly as cheap as 8/8") << photo << false << QSize(1100, 825) << 6;
    // 2.5 x 1300 = 3250 lies between 6/8 (3000) and 7/8 (3500), so 7/8 would be the smallest
    // cover.
    QTest::newRow("7/8 gives way to 8/8") << photo << false << QSize(1300, 975) << 8;
    QTest::newRow("turned, 7/8 gives way to 8/8")
        << photo.transposed() << true << QSize(1300, 975) << 8;
}

void TestJpegDecoder::cheapestCoveringScale() {
    QFETCH(QSize, stored);
    QFETCH(bool, transposed);
    QFETCH(QSize, scaled);
    QFETCH(int, eighths);
    engine::SourceHeader header;
    header.storedSize = stored;
    // The result size is upright, like fullSize, while storedSize follows the file's rows; for a
    // turned photo the two must be swapped against each other.
    header.fullSize = transposed ? stored.transposed() : stored;
    header.transposed = transposed;
    QCOMPARE(engine::decodeEighths(header, scaled, engine::ResizeFilter::Lanczos), eighths);
}

// Damaged image data still decodes (as far as it goes) and is told apart.
void TestJpegDecoder::corruptDataIsTold_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("corrupt");
    const QImage image = fixtures::noisy(QSize(400, 300));
    const QByteArray baseline = fixtures::jpegBytes(image);
    const QByteArray progressive = fixtures::progressiveJpeg(image);
    QTest::newRow("whole") << baseline << false;
    QTest::newRow("whole, progressive") << progressive << false;
    // Bytes after the end of the image are not damage and must not raise the flag.
    QTest::newRow("data after the end") << baseline + QByteArray(300, '\x55') << false;
    QTest::newRow("scrambled") << fixtures::scrambledJpeg(baseline) << true;
    QTest::newRow("scrambled, progressive") << fixtures::scrambledJpeg(progressive) << true;
    QTest::newRow("cut in the scan") << baseline.left(baseline.size() / 2) << true;
}

void TestJpegDecoder::corruptDataIsTold() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, corrupt);
    for (int eighths : {2, 8}) {
        // Starts as the opposite of the expected answer, so the decoder has to write the flag in
        // both cases; one left untouched fails the test.
        bool told = !corrupt;
        const QImage image = decodeJpegScaled(reinterpret_cast<const uchar *>(bytes.constData()),
                                              bytes.size(), eighths, &told);
        QCOMPARE(image.size(), QSize(400, 300) * eighths / 8);
        QCOMPARE(told, corrupt);
    }
}

void TestJpegDecoder::brokenInputGivesNull_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = fixtures::jpegBytes(fixtures::noisy(QSize(64, 48)));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a JPEG") << QByteArray("\x89PNG\r\n\x1a\n0000000000000000", 24);
    QTest::newRow("header cut") << good.left(40);
    QByteArray badFrame = good;
    // The sample precision follows the two marker bytes and the two length bytes, hence offset 4.
    badFrame[int(good.indexOf(QByteArray("\xFF\xC0", 2))) + 4] = char(3); // 3-bit samples
    QTest::newRow("impossible frame") << badFrame;
}

void TestJpegDecoder::brokenInputGivesNull() {
    QFETCH(QByteArray, bytes);
    QVERIFY(decodeJpegScaled(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(), 4)
                .isNull());
}

// The size asked for is upright; the file may store the picture turned.
void TestJpegDecoder::scaledSourceIsUprightAtExactSize_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<QSize>("scaled");
    QTest::newRow("stored upright, reduced") << 1 << QSize(300, 200);
    QTest::newRow("stored turned, reduced") << 6 << QSize(300, 200);
    // 151 x 99 is not quite the photo's 3:2, so a loader that kept the proportions would miss the
    // exact size.
    QTest::newRow("stored mirrored and turned") << 7 << QSize(151, 99);
    QTest::newRow("enlarged") << 8 << QSize(2700, 1800);
}

void TestJpegDecoder::scaledSourceIsUprightAtExactSize() {
    QFETCH(int, tag);
    QFETCH(QSize, scaled);
    const QString path = fixtures::orientationFixture(tag);
    for (engine::ResizeFilter filter :
         {engine::ResizeFilter::Smooth, engine::ResizeFilter::Lanczos}) {
        const SourceImage source = loadScaledSource(path, readSourceHeader(path), scaled, filter);
        QVERIFY2(source.problem.isEmpty(), qPrintable(source.problem));
        QCOMPARE(source.fullSize, QSize(1800, 1200));
        QCOMPARE(source.image.size(), scaled);
        // Each tag is compared with the picture of tag 1, since all of them must look the same
        // once upright.
        QVERIFY(fixtures::sameContent(source.image, readUpright(fixtures::orientationFixture(1))));
    }
}

void TestJpegDecoder::scaledSourceReportsProblems() {
    QTemporaryDir dir;
    const QString truncated = dir.filePath("truncated.jpg");
    QVERIFY(fixtures::writeTruncatedJpeg(truncated, QSize(400, 300)));
    // A cut file gives all three: a picture of the full requested size, the damaged flag and a
    // reason.
    SourceImage source = loadScaledSource(truncated, readSourceHeader(truncated), QSize(100, 75));
    QVERIFY(source.damaged);
    QCOMPARE(source.image.size(), QSize(100, 75));
    QVERIFY(!source.problem.isEmpty());

    const QString bmp = dir.filePath("picture.jpg");
    // A BMP under a .jpg name: the content has to decide, not the extension.
    QVERIFY(fixtures::marked(QSize(80, 60)).save(bmp, "BMP"));
    source = loadScaledSource(bmp, readSourceHeader(bmp), QSize(40, 30));
    QVERIFY(source.image.isNull());
    QCOMPARE(source.problem, QString("not a readable JPEG"));

    const QString missing = dir.filePath("missing.jpg");
    source = loadScaledSource(missing, readSourceHeader(missing), QSize(40, 30));
    QVERIFY(source.image.isNull());
    QVERIFY(!source.problem.isEmpty());
}

// A sync client or an editor saving in place shortens the file while it is
// decoded: each load must give the photo, a damaged photo or a reason.
void TestJpegDecoder::sourceShrinkingWhileReadIsNoCrash() {
    QTemporaryDir dir;
    const QString path = dir.filePath("changing.jpg");
    const QByteArray whole = fixtures::jpegBytes(fixtures::noisy(QSize(1600, 1200)));
    QVERIFY(fixtures::writeBytes(path, whole));
    // Read while the file is still whole and reused for every scaled load, so the header can
    // describe more data than a load then finds.
    const SourceHeader header = readSourceHeader(path);
    QVERIFY(header.problem.isEmpty());

    std::atomic<bool> done{false};
    std::atomic<int> opened{0}; // 1 opened, -1 could not
    std::thread rewriter([&] {
        QFile file(path);
        opened = file.open(QIODevice::ReadWrite) ? 1 : -1;
        while (opened > 0 && !done) {
            file.resize(2000);
            // The handle starts at position 0, so without this the first tail would be written
            // over the file's start. The first 2000 bytes stay unchanged throughout.
            file.seek(2000);
            file.write(whole.mid(2000));
            // Pushes QFile's buffered bytes out, so that readers see the file grow back before the
            // next cut.
            file.flush();
        }
    });
    // Loading starts only once the other thread has its handle or has failed to get one.
    while (opened == 0)
        std::this_thread::yield();
    if (opened < 0) {
        // QFAIL returns from the function, and destroying a thread that is still joinable ends the
        // program.
        rewriter.join();
        QFAIL("the file to shorten could not be opened");
    }
    int loaded = 0;
    for (int i = 0; i < 60; ++i) {
        const SourceImage scaled = loadScaledSource(path, header, QSize(400, 300));
        const SourceImage full = loadSource(path);
        for (const SourceImage &source : {scaled, full}) {
            QVERIFY(!source.image.isNull() || !source.problem.isEmpty());
            // Damaged means a picture and a reason together; a reason without a picture is a plain
            // failure.
            QCOMPARE(source.damaged, !source.problem.isEmpty() && !source.image.isNull());
            loaded += !source.image.isNull();
        }
    }
    done = true;
    rewriter.join();
    // Reasons alone would satisfy the checks above, so at least one of the 120 loads must have
    // given a picture.
    QVERIFY(loaded > 0);
}

ENGINE_GUILESS_TEST_MAIN(TestJpegDecoder)
#include "tst_jpegdecoder.moc"
