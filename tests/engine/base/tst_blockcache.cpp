#include "blockcache.h"
#include "enginefixtures.h"
#include "filebytes.h"
#include "jpegdecoder.h"
#include "keptshare.h"
#include "orderedwork.h"
#include "photo.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>

using namespace engine;

namespace {

constexpr size_t mib = size_t(1) << 20;

// Whether bytes are those of blocks of expected bytes in all: each may hold up to a
// huge page more than was asked for.
bool near(size_t bytes, size_t expected, int blocks) {
    return bytes >= expected && bytes <= expected + blocks * 2 * mib;
}

// Linux maps every large block on its own, of 4 MiB at least, and resizes them to each
// request; Windows keeps every large one as it is.
#ifdef Q_OS_LINUX
constexpr bool resized = true;
#else
constexpr bool resized = false;
#endif

} // namespace

class TestBlockCache : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        BlockCache::release();
        BlockCache::setLimit(64 * mib);
        BlockCache::openRun(0);
    }
    void cleanup() {
        BlockCache::closeRun();
        QCOMPARE(BlockCache::cachedBytes(), size_t(0));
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
        QTest::newRow("larger than its rounding") << 8 * mib << 12 * mib << false;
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
            QImage image = BlockCache::image(2001, 700, QImage::Format_RGB32);
            QVERIFY(!image.isNull());
            QCOMPARE(image.size(), QSize(2001, 700));
            QCOMPARE(image.bytesPerLine() % 4, 0);
            image.fill(Qt::red);
            const QImage copy = image;
            QCOMPARE(copy.pixel(2000, 699), qRgb(255, 0, 0));
            image = QImage();
            QCOMPARE(BlockCache::cachedBytes(), size_t(0)); // the copy still holds it
        }
        QVERIFY(BlockCache::cachedBytes() >= size_t(2001) * 700 * 4);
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
        QImage photo(3000, 2000, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        const QByteArray jpeg = fixtures::progressiveJpeg(photo);
        const QImage decoded =
            decodeJpegScaled(reinterpret_cast<const uchar *>(jpeg.constData()), jpeg.size(), 2);
        QCOMPARE(decoded.size(), QSize(750, 500));
        QVERIFY(BlockCache::cachedBytes() >= size_t(3000) * 2000 * 2);
    }

    // A file's bytes, whole, whatever its size; its block comes back after it.
    void fileBytes_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("small") << 1000;
        QTest::newRow("medium") << int(mib + 3); // below a huge page: kept all the same
        QTest::newRow("large") << int(9 * mib + 7);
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

    // Where no limit is counted apart (Linux), a run keeps what its blocks in use
    // leave of the most they held at once, within its budget: a fresh block first
    // gives kept ones back, so that the blocks held never pass that most.
    void keptWithinWhatTheRunHeld() {
        BlockCache::setLimit(0);
        void *a = BlockCache::take(8 * mib);
        void *b = BlockCache::take(8 * mib);
        BlockCache::give(a, 8 * mib);
        BlockCache::give(b, 8 * mib);
        QVERIFY(near(BlockCache::cachedBytes(), 16 * mib, 2));
        const size_t fresh = BlockCache::freshBytes();
        void *again = BlockCache::take(8 * mib);
        QVERIFY(again == a || again == b);
        QCOMPARE(BlockCache::freshBytes(), fresh);
        BlockCache::give(again, 8 * mib);
        void *larger = BlockCache::take(12 * mib); // none kept holds it
        QVERIFY(near(BlockCache::freshBytes() - fresh, (resized ? 4 : 12) * mib, 1));
        memset(larger, 0x5a, 12 * mib); // all of it the caller's
        QVERIFY(near(BlockCache::inUseBytes(), 12 * mib, 1));
        QCOMPARE(BlockCache::cachedBytes(), size_t(0)); // 12 + 8 would pass the 16 held
        BlockCache::give(larger, 12 * mib);
        QVERIFY(near(BlockCache::cachedBytes(), 12 * mib, 1));
    }

    // A run's budget bounds what it keeps, however much its blocks held at once.
    void keptWithinTheRunsBudget() {
        BlockCache::setLimit(0);
        BlockCache::closeRun();
        BlockCache::openRun(12 * mib);
        void *a = BlockCache::take(8 * mib);
        void *b = BlockCache::take(8 * mib);
        BlockCache::give(a, 8 * mib); // 8 in use and 8 kept would pass the 12
        QCOMPARE(BlockCache::cachedBytes(), size_t(0));
        BlockCache::give(b, 8 * mib);
        QVERIFY(near(BlockCache::cachedBytes(), 8 * mib, 1));
    }

    // The files that probes keep for their decodes are held as blocks in use are.
    void filesKeptCountAsHeld() {
        BlockCache::setLimit(0);
        void *a = BlockCache::take(8 * mib);
        void *b = BlockCache::take(8 * mib);
        KeptShare share;
        QVERIFY(share.take(qint64(8 * mib)));
        BlockCache::give(a, 8 * mib); // b and the file fill the 16 held
        QCOMPARE(BlockCache::cachedBytes(), size_t(0));
        BlockCache::give(b, 8 * mib);
        QVERIFY(near(BlockCache::cachedBytes(), 8 * mib, 1));
        share.give(qint64(8 * mib));
    }

    // A file a photo keeps for its decode in a block of the cache is held once, as
    // that block, and the block goes back when the decode's copy of it goes.
    void fileKeptInABlockHeldOnce() {
        BlockCache::setLimit(0);
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.bin");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(8 * mib, 'x')) > 0);
        file.close();
        void *a = BlockCache::take(8 * mib);
        const auto share = std::make_shared<KeptShare>();
        Photo photo(path);
        QVERIFY(photo.keep(std::make_shared<const FileBytes>(path), share));
        QCOMPARE(share->kept(), qint64(8 * mib));
        QCOMPARE(KeptShare::keptInAll(), 0);
        BlockCache::give(a, 8 * mib); // a and the file's block were held at once
        QVERIFY(near(BlockCache::cachedBytes(), 8 * mib, 1));
        {
            const std::shared_ptr<const FileBytes> decode = photo.takeBytes();
            QCOMPARE(decode->bytes().size(), qsizetype(8 * mib));
            QCOMPARE(share->kept(), 0);
            QVERIFY(near(BlockCache::inUseBytes(), 8 * mib, 1));
        }
        QCOMPARE(BlockCache::inUseBytes(), size_t(0));
        QVERIFY(near(BlockCache::cachedBytes(), 16 * mib, 2));
    }

    // The files probes keep waiting share blocks, held apart: they count as held, but
    // not in the most the blocks held at once, which bounds the blocks kept beside them.
    void keptFilesShareBlocksApart() {
        BlockCache::setLimit(0);
        QTemporaryDir dir;
        KeptShare share;
        QList<std::shared_ptr<const FileBytes>> files;
        for (const int size : {300 << 10, 1 << 20, (1 << 20) + 5}) {
            const QString path = dir.filePath(QString::number(size));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(size, char(size))));
            file.close();
            files << std::make_shared<const FileBytes>(path, &share.arena());
            QCOMPARE(files.last()->bytes(), QByteArray(size, char(size)));
            QVERIFY(files.last()->inBlock());
        }
        QVERIFY(BlockCache::apartBytes() <= 4 * mib); // one block each would be 12
        QCOMPARE(BlockCache::inUseBytes(), size_t(0));
        BlockCache::give(BlockCache::take(8 * mib), 8 * mib); // 8 and the files pass the 8 held
        QCOMPARE(BlockCache::cachedBytes(), size_t(0));
        files.clear();
        QCOMPARE(BlockCache::apartBytes(), size_t(0));
        QVERIFY(BlockCache::cachedBytes() > 0);
    }

    // Nothing is kept once the last run open has ended, nor given back outside one.
    void nothingKeptAfterTheRun() {
        BlockCache::openRun(0); // a second run, overlapping
        void *a = BlockCache::take(8 * mib);
        void *b = BlockCache::take(8 * mib);
        BlockCache::give(a, 8 * mib);
        BlockCache::closeRun();
        QVERIFY(near(BlockCache::cachedBytes(), 8 * mib, 1));
        BlockCache::closeRun();
        QCOMPARE(BlockCache::cachedBytes(), size_t(0));
        BlockCache::give(b, 8 * mib);
        QCOMPARE(BlockCache::cachedBytes(), size_t(0));
        QCOMPARE(BlockCache::inUseBytes(), size_t(0));
        BlockCache::openRun(0); // for cleanup
    }

    // A block kept serves a smaller request and gives back what it has beyond it.
    void reusedBlockShrinks() {
#ifndef Q_OS_LINUX
        QSKIP("only mapped blocks shrink");
#endif
        void *large = BlockCache::take(32 * mib);
        BlockCache::give(large, 32 * mib);
        void *small = BlockCache::take(8 * mib);
        QCOMPARE(small, large);
        QVERIFY(near(BlockCache::inUseBytes(), 8 * mib, 1));
        memset(small, 0x5a, 8 * mib);
        BlockCache::give(small, 8 * mib);
    }

    // What a kept block has beyond a request is kept as a block of its own, and kept
    // blocks that each hold too little are joined for a larger one: their pages serve
    // the photos that follow, the blocks held never pass the most held at once, and
    // all of them count as held.
    void keptBlocksSplitAndJoined() {
#ifndef Q_OS_LINUX
        QSKIP("only mapped blocks are split and joined");
#endif
        BlockCache::setLimit(0);
        void *large = BlockCache::take(32 * mib);
        BlockCache::give(large, 32 * mib);
        const size_t fresh = BlockCache::freshBytes();
        void *a = BlockCache::take(8 * mib);  // from the large block
        void *b = BlockCache::take(16 * mib); // from what it had beyond
        QCOMPARE(BlockCache::freshBytes(), fresh);
        QVERIFY(near(BlockCache::inUseBytes(), 24 * mib, 2));
        QVERIFY(BlockCache::inUseBytes() + BlockCache::cachedBytes() <= 34 * mib);
        memset(a, 0x5a, 8 * mib);
        memset(b, 0xa5, 16 * mib);
        BlockCache::give(a, 8 * mib);
        BlockCache::give(b, 16 * mib);
        void *whole = BlockCache::take(30 * mib); // none holds it alone
        QVERIFY(near(BlockCache::freshBytes() - fresh, 2 * mib, 1));
        memset(whole, 0x5a, 30 * mib);
        QVERIFY(BlockCache::inUseBytes() + BlockCache::cachedBytes() <= 34 * mib);
        BlockCache::give(whole, 30 * mib);
        BlockCache::closeRun();
        QCOMPARE(BlockCache::cachedBytes(), size_t(0));
        QCOMPARE(BlockCache::inUseBytes(), size_t(0));
        BlockCache::openRun(0); // for cleanup
    }

    // A progressive photo decoded again in the same run takes its coefficient arrays
    // and its image from those of the first: no block is mapped afresh.
    void jpegBlocksReused() {
        BlockCache::setLimit(0);
        QImage photo(3000, 2000, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        const QByteArray jpeg = fixtures::progressiveJpeg(photo);
        const auto *bytes = reinterpret_cast<const uchar *>(jpeg.constData());
        const QImage first = decodeJpegScaled(bytes, jpeg.size(), 8).copy();
        const size_t fresh = BlockCache::freshBytes();
        QVERIFY(fresh > 0);
        const QImage second = decodeJpegScaled(bytes, jpeg.size(), 8);
        QCOMPARE(BlockCache::freshBytes(), fresh);
        QCOMPARE(second, first);
    }

    // A batch's work keeps its blocks from one item for the next: two jobs map no
    // more than the two blocks they use at once, and the run's end gives them back.
    void runKeepsBlocksForItsNextItems() {
        BlockCache::setLimit(0);
        BlockCache::closeRun();
        const size_t fresh = BlockCache::freshBytes();
        std::atomic<size_t> filled{0};
        OrderedWork<int> work(
            12,
            [&filled](int index) {
                QImage image = BlockCache::image(2000, 1500, QImage::Format_RGB32);
                image.fill(QColor::fromHsv(index * 30, 255, 255));
                filled += image.isNull() ? 0 : 1;
                return index;
            },
            2);
        work.setBudget(qint64(256 * mib), [](int) { return qint64(12 * mib); });
        QEventLoop loop;
        int delivered = 0;
        work.start([&delivered](int, const int &) { ++delivered; }, [&loop] { loop.quit(); });
        loop.exec();
        QCOMPARE(delivered, 12);
        QCOMPARE(filled.load(), size_t(12));
        QVERIFY(BlockCache::freshBytes() - fresh <=
                2 * (size_t(12000000) + 2 * mib)); // one block a job
        QCOMPARE(BlockCache::cachedBytes(), size_t(0));
        QCOMPARE(BlockCache::inUseBytes(), size_t(0));
        BlockCache::openRun(0); // for cleanup
    }
};

QTEST_GUILESS_MAIN(TestBlockCache)
#include "tst_blockcache.moc"
