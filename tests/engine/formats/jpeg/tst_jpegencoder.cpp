/*
 * Encodes the same images with the engine's libjpeg encoder and with its Qt one, and compares the
 * two streams by header, decoded pixels and size. headerOf() reads a stream's header through
 * libjpeg itself, so sampling and tables are checked without decoding pixels. The data rows sit on
 * both sides of quality 90, where colour is expected to change from halved to whole chroma. Below
 * that, Qt's output is the reference for pixels; from there on the source image is.
 */
#include "enginefixtures.h"
#include "jpegencoder.h"
#include "resultwriter.h"

#include <QTest>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// What libjpeg reads back from a header: the components, the luma sampling,
// the two quantisation tables and the JFIF density.
struct Header {
    int components = 0;
    QSize lumaSampling;
    QList<int> tables;
    int density = 0;
};

// base has to stay the first member: libjpeg only holds a pointer to it, and escape() casts that
// pointer back to the whole struct to reach jump.
struct Escape {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, and its default ends the process. Jumping back
// to headerOf() turns a broken stream into a failed comparison instead.
extern "C" void escape(j_common_ptr info) {
    std::longjmp(reinterpret_cast<Escape *>(info->err)->jump, 1);
}

void readInto(jpeg_decompress_struct &info, Header &header) {
    header.components = info.num_components;
    header.lumaSampling = QSize(info.comp_info[0].h_samp_factor, info.comp_info[0].v_samp_factor);
    // Slots without a table are null and add nothing. One table gives 64 values and two give 128,
    // so comparing two lists also compares how many tables there are.
    for (JQUANT_TBL *table : info.quant_tbl_ptrs)
        for (int i = 0; table && i < DCTSIZE2; ++i)
            header.tables << table->quantval[i];
    header.density = info.X_density;
}

Header headerOf(const QByteArray &jpeg) {
    // Filled in only once the header has been read; a stream that libjpeg refuses comes back with
    // 0 components, which no data row expects.
    Header header;
    jpeg_decompress_struct info;
    Escape errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = escape;
    jpeg_create_decompress(&info);
    // setjmp gives 0 on the first pass and 1 after escape() has jumped, so an error skips the
    // block and still reaches the destroy call below.
    if (!setjmp(errors.jump)) {
        // libjpeg reads straight from these bytes without copying them, so jpeg has to outlive
        // info.
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpeg.constData()),
                     static_cast<unsigned long>(jpeg.size()));
        if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK)
            readInto(info, header);
    }
    jpeg_destroy_decompress(&info);
    return header;
}

QImage marked(const QSize &size, QImage::Format format) {
    return fixtures::marked(size).convertToFormat(format);
}

// Entry i is the grey level i, so a pixel's index is also its brightness: at (60, 10) it is (300 +
// 30) % 256 = 74.
QImage greyPalette(const QSize &size) {
    QImage image(size, QImage::Format_Indexed8);
    for (int i = 0; i < 256; ++i)
        image.setColor(i, qRgb(i, i, i));
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, uint((x * 5 + y * 3) % 256));
    return image;
}

// The largest difference of any channel, over a grid of pixels.
int largestError(const QImage &a, const QImage &b) {
    int worst = 0;
    // Every third pixel in both directions: 33 x 21 = 693 of them for a 97 x 61 image. The loops
    // follow a's size, so b must be at least as large.
    for (int y = 0; y < a.height(); y += 3)
        for (int x = 0; x < a.width(); x += 3) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                              qAbs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

} // namespace

class TestJpegEncoder : public QObject {
    Q_OBJECT

  private slots:
    void encodesAsAsked_data();
    void encodesAsAsked();
    void sizesComparableToQt_data();
    void sizesComparableToQt();
    void nothingToEncode();
};

void TestJpegEncoder::encodesAsAsked_data() {
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("components");
    QTest::addColumn<QSize>("lumaSampling"); // chroma is 1x1: 2x2 is 4:2:0, 1x1 is 4:4:4

    // 97 is 12 blocks of 8 and 1 pixel over, 61 is 7 blocks and 5 over, so the right and bottom
    // edges need padding with either sampling.
    const QSize size(97, 61); // sides that fill no whole block
    const QImage colour = marked(size, QImage::Format_RGB32);
    QTest::newRow("colour, 50") << colour << 50 << 3 << QSize(2, 2);
    QTest::newRow("colour, 89") << colour << 89 << 3 << QSize(2, 2);
    QTest::newRow("colour, 90") << colour << 90 << 3 << QSize(1, 1);
    QTest::newRow("colour, 100") << colour << 100 << 3 << QSize(1, 1);
    QTest::newRow("colour as RGB888, 95")
        << marked(size, QImage::Format_RGB888) << 95 << 3 << QSize(1, 1);
    QTest::newRow("translucent, 90")
        << marked(size, QImage::Format_ARGB32_Premultiplied) << 90 << 3 << QSize(1, 1);
    const QImage grey = marked(size, QImage::Format_Grayscale8);
    QTest::newRow("grey, 89") << grey << 89 << 1 << QSize(1, 1);
    QTest::newRow("grey, 90") << grey << 90 << 1 << QSize(1, 1);
    QTest::newRow("grey palette, 95") << greyPalette(size) << 95 << 1 << QSize(1, 1);
    // The same grey pixels as above, but in a colour format: three components are expected, so the
    // format decides here and not the content.
    QTest::newRow("grey in RGB32 stays colour, 90")
        << grey.convertToFormat(QImage::Format_RGB32) << 90 << 3 << QSize(1, 1);
}

// The components and sampling asked for, Qt's quantisation tables and density
// at the same quality, and the pixels back in the right channels.
void TestJpegEncoder::encodesAsAsked() {
    QFETCH(QImage, image);
    QFETCH(int, quality);
    QFETCH(int, components);
    QFETCH(QSize, lumaSampling);

    const QByteArray ours = engine::encodeJpegLibjpeg(image, quality);
    const QByteArray qts = engine::encodeJpeg(image, quality);
    QVERIFY(!ours.isEmpty() && !qts.isEmpty());
    const Header header = headerOf(ours), qtHeader = headerOf(qts);
    QCOMPARE(header.components, components);
    QCOMPARE(qtHeader.components, components);
    // Only our sampling is checked against the row; Qt's may differ where we keep chroma whole.
    QCOMPARE(header.lumaSampling, lumaSampling);
    QCOMPARE(header.tables, qtHeader.tables);
    QCOMPARE(header.density, qtHeader.density);
    const QImage back = QImage::fromData(ours), qtBack = QImage::fromData(qts);
    QCOMPARE(back.size(), image.size());
    QCOMPARE(back.format() == QImage::Format_Grayscale8, components == 1);
    // Whole chroma keeps the red-blue edge that halved chroma smears (by over 100
    // levels); with the same sampling, the pixels are Qt's.
    const bool wholeChroma = components == 3 && lumaSampling == QSize(1, 1);
    // A grey image also takes the second branch, as wholeChroma needs three components.
    const int error = wholeChroma ? largestError(back, image) : largestError(back, qtBack);
    QVERIFY2(error <= 16, qPrintable(QString::number(error)));
}

void TestJpegEncoder::sizesComparableToQt_data() {
    QTest::addColumn<int>("quality");
    QTest::addColumn<double>("lowest"); // ours / Qt's
    QTest::addColumn<double>("highest");
    QTest::newRow("75, both 4:2:0") << 75 << 0.97 << 1.03;
    QTest::newRow("89, both 4:2:0") << 89 << 0.97 << 1.03;
    QTest::newRow("95, chroma kept whole") << 95 << 1.0 << 2.5;
}

// Plain Huffman tables as Qt writes them: the same size with the same sampling.
void TestJpegEncoder::sizesComparableToQt() {
    QFETCH(int, quality);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    const QImage image = fixtures::noisy(QSize(320, 240));
    // The cast makes this a floating-point division. Should Qt's result be empty, the ratio is
    // infinite or not a number, and the check below fails either way.
    const double ratio = double(engine::encodeJpegLibjpeg(image, quality).size()) /
                         engine::encodeJpeg(image, quality).size();
    QVERIFY2(ratio >= lowest && ratio <= highest, qPrintable(QString::number(ratio)));
}

void TestJpegEncoder::nothingToEncode() {
    QVERIFY(engine::encodeJpegLibjpeg(QImage(), 90).isEmpty());
}

QTEST_MAIN(TestJpegEncoder)
#include "tst_jpegencoder.moc"
