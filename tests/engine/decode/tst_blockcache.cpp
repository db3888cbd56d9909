#include "blockcache.h"
#include "enginefixtures.h"
#include "filebytes.h"
#include "jpegdecoder.h"

#include <QTemporaryDir>
#include <QTest>

using namespace engine;

namespace {

constexpr size_t mib = size_t(1) << 20;

} // namespace

class TestBlockCache : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        BlockCache::release();
        BlockCache::setLimit(64 * mib);
    }

    // A block given back serves the next request that it holds, however much
    // smaller; small blocks are never kept.
    void reuse_data() {
        QTest::addColumn<size_t>("given");
        QTest::addColumn<size_t>("asked");
        QTest::addColumn<bool>("reused");
        QTest::newRow("same size") << 8 * mib << 8 * mib << true;
        QTest::newRow("a little smaller") << 8 * mib << 7 * mib << true;
        QTest::newRow("half") << 8 * mib << 4 * mib + 1 << true;
        QTest::newRow("much smaller") << 8 * mib << (size_t(300) << 10) << true;
        QTest::newRow("larger than its rounding") << 8 * mib << 9 * mib << false;
        QTest::newRow("small blocks go to the heap") << size_t(4096) << size_t(4096) << false;
    }
    void reuse() {
        QFETCH(size_t, given);
        QFETCH(size_t, asked);
        QFETCH(bool, reused);
        void *first = BlockCache::take(given);
        QVERIFY(first);
        memset(first, 0x5a, given);
        BlockCache::give(first, given);
        QCOMPARE(BlockCache::cachedBytes() > 0, given >= BlockCache::largeBlock);
        void *second = BlockCache::take(asked);
        QVERIFY(second);
        if (given >= BlockCache::largeBlock)
            QCOMPARE(second == first, reused);
        memset(second, 0xa5, asked); // all of it is the caller's
        BlockCache::give(second, asked);
    }

    // Beyond the limit the oldest blocks go; one larger than the limit is not kept.
    void limit() {
        BlockCache::setLimit(20 * mib);
        void *a = BlockCache::take(8 * mib);
        void *b = BlockCache::take(8 * mib);
        void *c = BlockCache::take(8 * mib);
        BlockCache::give(a, 8 * mib);
        BlockCache::give(b, 8 * mib);
        BlockCache::give(c, 8 * mib);
        QVERIFY(BlockCache::cachedBytes() <= 20 * mib);
        void *kept = BlockCache::take(8 * mib); // the two newest stayed
        QVERIFY(kept == b || kept == c);
        BlockCache::give(kept, 8 * mib);
        void *huge = BlockCache::take(30 * mib);
        const size_t before = BlockCache::cachedBytes();
        BlockCache::give(huge, 30 * mib);
        QCOMPARE(BlockCache::cachedBytes(), before);
        BlockCache::release();
        QCOMPARE(BlockCache::cachedBytes(), size_t(0));
    }

    // An image in a cached block is a normal image to its users; its block comes
    // back when its last copy goes.
    void image() {
        {
            QImage image = BlockCache::image(1001, 700, QImage::Format_RGB32);
            QVERIFY(!image.isNull());
            QCOMPARE(image.size(), QSize(1001, 700));
            QCOMPARE(image.bytesPerLine() % 4, 0);
            image.fill(Qt::red);
            const QImage copy = image;
            QCOMPARE(copy.pixel(1000, 699), qRgb(255, 0, 0));
            image = QImage();
            QCOMPARE(BlockCache::cachedBytes(), size_t(0)); // the copy still holds it
        }
        QVERIFY(BlockCache::cachedBytes() >= size_t(1001) * 700 * 4);
        const QImage grey = BlockCache::image(3000, 200, QImage::Format_Grayscale8);
        QCOMPARE(grey.bytesPerLine(), qsizetype(3000));
        QVERIFY(BlockCache::image(0, 10, QImage::Format_RGB32).isNull());
        QVERIFY(BlockCache::image(INT_MAX, 10, QImage::Format_RGB32).isNull());
        QCOMPARE(BlockCache::image(10, 10, QImage::Format_RGB32).size(), QSize(10, 10));
    }

    // libjpeg's memory layer is the program's: a progressive photo's coefficient
    // arrays come from the cache and go back to it. Were the library's own used, every
    // photo's arrays would be faulted in afresh.
    void jpegLargeBlocks() {
        QImage photo(1600, 1200, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        const QByteArray jpeg = fixtures::progressiveJpeg(photo);
        const QImage decoded =
            decodeJpegScaled(reinterpret_cast<const uchar *>(jpeg.constData()), jpeg.size(), 2);
        QCOMPARE(decoded.size(), QSize(400, 300));
        QVERIFY(BlockCache::cachedBytes() >= size_t(1600) * 1200 * 2);
    }

    // A file's bytes, whole, whatever its size; its block comes back after it.
    void fileBytes_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("small") << 1000;
        QTest::newRow("large") << int(3 * mib + 7);
    }
    void fileBytes() {
        QFETCH(int, size);
        QTemporaryDir dir;
        QByteArray content(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            content[i] = char(i * 7 + i / 251);
        const QString path = dir.filePath("photo.bin");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == size);
        file.close();
        {
            const FileBytes bytes(path);
            QVERIFY(bytes.opened());
            QCOMPARE(bytes.bytes(), content);
        }
        QCOMPARE(BlockCache::cachedBytes() > 0, size_t(size) >= BlockCache::largeBlock);
        const FileBytes missing(dir.filePath("missing.jpg"));
        QVERIFY(!missing.opened());
        QVERIFY(missing.bytes().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBlockCache)
#include "tst_blockcache.moc"
