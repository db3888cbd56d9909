#include "enginetestmain.h"
#include "lanczos.h"

#include <QTest>

#include <cstdlib>

namespace {

// Noise has all the fine detail where a tap or a lane out of place would show;
// with alpha, every level of it, fully clear and fully opaque among them.
QImage noise(const QSize &size, QImage::Format format) {
    QImage image(size, QImage::Format_ARGB32);
    quint32 state = 12345;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (state = state * 1664525u + 1013904223u) >> 8 | 0xff000000u);
    if (format == QImage::Format_ARGB32)
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, (image.pixel(x, y) & 0xffffffu) | quint32(x * 37 + y) << 24);
    return image.convertToFormat(format);
}

// The largest difference between two images of one format, over every byte.
int largestDifference(const QImage &a, const QImage &b) {
    int largest = 0;
    const int bytes = a.width() * a.depth() / 8;
    for (int y = 0; y < a.height(); ++y)
        for (int i = 0; i < bytes; ++i)
            largest = qMax(largest, std::abs(a.constScanLine(y)[i] - b.constScanLine(y)[i]));
    return largest;
}

} // namespace

// The vector steps against the portable float code they stand in for.
class TestLanczosSteps : public QObject {
    Q_OBJECT

  private slots:
    void vectorWithinOneOfPortable_data();
    void vectorWithinOneOfPortable();
};

// Wide kernels (a large shrink) add up the most rounding of the fixed-point
// weights; odd widths and tiny sources leave pixels and values over for the
// narrower steps, and the edges renormalise the taps they keep.
void TestLanczosSteps::vectorWithinOneOfPortable_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("area");
    const QImage::Format rgb = QImage::Format_RGB32;
    QTest::newRow("down 3x") << rgb << QSize(240, 180) << QSize(80, 60) << QRectF();
    QTest::newRow("down 2.7x, odd width") << rgb << QSize(301, 203) << QSize(111, 75) << QRectF();
    QTest::newRow("down 16x, wide kernel") << rgb << QSize(800, 480) << QSize(50, 30) << QRectF();
    QTest::newRow("down 40x, widest kernel") << rgb << QSize(1200, 40) << QSize(30, 1) << QRectF();
    QTest::newRow("up 2.5x") << rgb << QSize(40, 30) << QSize(100, 75) << QRectF();
    QTest::newRow("up 7x, odd width") << rgb << QSize(13, 9) << QSize(91, 63) << QRectF();
    QTest::newRow("three pixels wide, every tap an edge")
        << rgb << QSize(3, 50) << QSize(7, 20) << QRectF();
    QTest::newRow("to one pixel") << rgb << QSize(37, 29) << QSize(1, 1) << QRectF();
    QTest::newRow("crop of a reduced decode")
        << rgb << QSize(257, 129) << QSize(97, 64) << QRectF(40.5, 0, 150.25, 99.75);
    QTest::newRow("alpha, down 3x")
        << QImage::Format_ARGB32 << QSize(241, 180) << QSize(81, 60) << QRectF();
    QTest::newRow("alpha, up 3x") << QImage::Format_ARGB32 << QSize(31, 20) << QSize(93, 60)
                                  << QRectF();
    QTest::newRow("grey, down 3x, odd width")
        << QImage::Format_Grayscale8 << QSize(301, 180) << QSize(101, 60) << QRectF();
    QTest::newRow("grey, down 16x, wide kernel")
        << QImage::Format_Grayscale8 << QSize(803, 480) << QSize(50, 30) << QRectF();
    QTest::newRow("grey, three pixels wide")
        << QImage::Format_Grayscale8 << QSize(3, 50) << QSize(7, 20) << QRectF();
    QTest::newRow("grey, up 2.5x")
        << QImage::Format_Grayscale8 << QSize(41, 30) << QSize(103, 75) << QRectF();
}

void TestLanczosSteps::vectorWithinOneOfPortable() {
    QFETCH(QImage::Format, format);
    QFETCH(QSize, source);
    QFETCH(QSize, size);
    QFETCH(QRectF, area);
    const QImage image = noise(source, format);
    const QImage vector = engine::lanczosScaled(image, size, area);
    engine::allowVectorSteps(false);
    const QImage portable = engine::lanczosScaled(image, size, area);
    engine::allowVectorSteps(true);
    QCOMPARE(vector.size(), size);
    QCOMPARE(vector.format(), portable.format());
    QCOMPARE(portable.size(), size);
    QVERIFY2(largestDifference(vector, portable) <= 1,
             qPrintable(QString::number(largestDifference(vector, portable))));
}

ENGINE_TEST_MAIN(TestLanczosSteps)
#include "tst_lanczossteps.moc"
