#include "enginetestmain.h"
#include "jpegframe.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTest>

// libjpeg's own memory for a stream, read from its markers as libjpeg reads them:
// bytes between segments that libjpeg skips do not hide the frame from the count.
class TestDecoderBytes : public QObject {
    Q_OBJECT

  private slots:
    void strayBytes_data();
    void strayBytes();
};

namespace {

// 64x48 with Qt's 2x2 luma sampling: 8x6 luma blocks and 4x3 of each chroma,
// 72 blocks of 64 two-byte coefficients when progressive; a baseline keeps rows.
QByteArray written(bool progressive) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.setQuality(80);
    if (!writer.write(image))
        qFatal("cannot write the fixture");
    return bytes;
}

qint64 decoderBytes(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return engine::jpegDecoderBytes(&buffer);
}

} // namespace

void TestDecoderBytes::strayBytes_data() {
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<QByteArray>("stray");
    QTest::addColumn<qint64>("bytes");
    const QByteArray stuffed("\xFF\x00\x12\x34\xFF\x00", 6);
    QTest::newRow("progressive") << true << QByteArray() << qint64(72 * 64 * 2);
    QTest::newRow("progressive, stuffed bytes") << true << stuffed << qint64(72 * 64 * 2);
    QTest::newRow("progressive, plain bytes") << true << QByteArray("abc") << qint64(72 * 64 * 2);
    QTest::newRow("baseline, stuffed bytes") << false << stuffed << qint64(0);
}

// The stray bytes go right after the start of image, before every segment.
void TestDecoderBytes::strayBytes() {
    QFETCH(bool, progressive);
    QFETCH(QByteArray, stray);
    QFETCH(qint64, bytes);
    QCOMPARE(decoderBytes(written(progressive).insert(2, stray)), bytes);
}

ENGINE_GUILESS_TEST_MAIN(TestDecoderBytes)
#include "tst_decoderbytes.moc"
