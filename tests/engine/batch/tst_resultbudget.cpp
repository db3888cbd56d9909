#include "batchpipeline.h"
#include "enginefixtures.h"
#include "enginetestmain.h"
#include "gainmapfixture.h"
#include "pipelineruns.h"
#include "sizeturns.h"
#include "writeformats.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace engine;

namespace {

constexpr qint64 rgb32(qint64 width, qint64 height) {
    return width * height * 4;
}

QList<ResultSize> longEdges(const QList<int> &edges) {
    QList<ResultSize> sizes;
    for (int edge : edges)
        sizes << ResultSize{0, 0, double(edge)};
    return sizes;
}

BatchSettings boxOf(int width, int height, CutMethod cut = CutMethod::Without) {
    BatchSettings settings;
    settings.width = width;
    settings.height = height;
    settings.cutMethod = cut;
    settings.filter = ResizeFilter::Lanczos;
    settings.nameTemplate = "%filename%_%width%x%height%";
    return settings;
}

BatchSettings longEdgesOf(const QList<int> &edges) {
    BatchSettings settings = boxOf(0, 0);
    settings.sizeRule = SizeRule::LongEdge;
    settings.sizes = longEdges(edges);
    return settings;
}

QString photo(const QTemporaryDir &dir, const QSize &size, const char *format) {
    const QString path = dir.filePath(QString("photo.%1").arg(format).toLower());
    return fixtures::noisy(size).save(path, format) ? path : QString();
}

} // namespace

Q_DECLARE_METATYPE(engine::BatchSettings)

// What a photo holds with its results, from its header, against what its
// results take at the least (their pixels, and each file taken as large), and
// at the most where a crop is cut before its enlargement.
class TestResultBudget : public QObject {
    Q_OBJECT

  private slots:
    void entryCountsResults_data();
    void entryCountsResults();
    void alphaCopyCounted_data();
    void alphaCopyCounted();
    void sizesMadeInTurn_data();
    void sizesMadeInTurn();
    void sizeListWithinBudget();
    void cutFirstNoLongerRefused();
    void gainMapCounted();
};

void TestResultBudget::entryCountsResults_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<BatchSettings>("settings");
    QTest::addColumn<qint64>("least");
    QTest::addColumn<qint64>("most"); // 0: no bound
    // Past the largest decode, the photo is decoded whole and scaled in the job.
    QTest::newRow("enlarged past a whole decode")
        << QSize(300, 200) << boxOf(32000, 32000) << 2 * rgb32(32000, 21333) << qint64(0);
    // Decoded at its size: the image, its upright copy and the file.
    QTest::newRow("enlarged") << QSize(300, 200) << boxOf(3000, 3000) << 3 * rgb32(3000, 2000)
                              << qint64(0);
    BatchSettings avif = boxOf(3000, 3000);
    avif.format = OutputFormat::Avif;
    QTest::newRow("enlarged, AVIF's encoder")
        << QSize(300, 200) << avif << 6 * rgb32(3000, 2000) << qint64(0);
    // Each size smaller than the decode is scaled from it, and has its file.
    QTest::newRow("size list") << QSize(300, 200) << longEdgesOf({600, 1200, 900})
                               << 2 * (rgb32(600, 400) + rgb32(900, 600)) + 3 * rgb32(1200, 800)
                               << qint64(0);
    // The whole would be 300 x 4500000 (5.4 GB): the photo's file, decode and
    // its copies, and the crop with its file are all.
    QTest::newRow("crop cut before its enlargement")
        << QSize(4, 60000) << boxOf(300, 300, CutMethod::Middle) << rgb32(300, 300)
        << 6 * rgb32(4, 60000) + 4 * rgb32(300, 300);
}

void TestResultBudget::entryCountsResults() {
    QFETCH(QSize, source);
    QFETCH(BatchSettings, settings);
    QFETCH(qint64, least);
    QFETCH(qint64, most);
    QTemporaryDir dir;
    const SourceHeader header = readSourceHeader(photo(dir, source, "PNG"));
    QCOMPARE(header.fullSize, source);
    const qint64 bytes = BatchPipeline::entryBytes(header, settings, false);
    QVERIFY2(bytes >= least, qPrintable(QString::number(bytes)));
    if (most > 0)
        QVERIFY2(bytes <= most, qPrintable(QString::number(bytes)));
}

void TestResultBudget::alphaCopyCounted_data() {
    QTest::addColumn<QString>("formats");
    QTest::addColumn<ResizeFilter>("filter");
    QTest::addColumn<qint64>("copy");
    const ResizeFilter lanczos = ResizeFilter::Lanczos, smooth = ResizeFilter::Smooth;
    QTest::newRow("JPEG: flattened onto white") << "jpeg" << lanczos << rgb32(400, 300);
    QTest::newRow("WebP: premultiplied where it lies") << "webp" << lanczos << qint64(0);
    QTest::newRow("JPEG beside AVIF: as AVIF") << "jpeg,avif" << lanczos << qint64(0);
    QTest::newRow("WebP, smooth: premultiplied by Qt's scaling")
        << "webp" << smooth << rgb32(400, 300);
}

// A PNG's decode with alpha against the same without: the copy that flattening
// makes of its pixels, where a result shows them on white only.
void TestResultBudget::alphaCopyCounted() {
    QFETCH(QString, formats);
    QFETCH(ResizeFilter, filter);
    QFETCH(qint64, copy);
    QTemporaryDir dir;
    const SourceHeader opaque = readSourceHeader(photo(dir, QSize(400, 300), "PNG"));
    QVERIFY(!opaque.alpha);
    SourceHeader transparent = opaque;
    transparent.alpha = true;
    BatchSettings settings = boxOf(100, 75);
    settings.filter = filter;
    for (const QString &keyword : formats.split(','))
        settings.formats << writeFormatNamed(keyword)->id();
    QCOMPARE(BatchPipeline::entryBytes(transparent, settings, false) -
                 BatchPipeline::entryBytes(opaque, settings, false),
             copy);
}

void TestResultBudget::sizesMadeInTurn_data() {
    QTest::addColumn<qint64>("share");
    QTest::addColumn<QList<qint64>>("bytes"); // of each size's job
    QTest::addColumn<qint64>("mostHeld");
    QTest::newRow("all fit") << qint64(100) << QList<qint64>{30, 30, 30} << qint64(90);
    QTest::newRow("one at a time") << qint64(50) << QList<qint64>{30, 30, 30} << qint64(30);
    QTest::newRow("one larger than the share, alone")
        << qint64(50) << QList<qint64>{80, 20, 20} << qint64(80);
    QTest::newRow("as many as fit") << qint64(100) << QList<qint64>{60, 50, 40, 10} << qint64(100);
}

// The jobs end in the order they began; every one runs, in list order, and
// those running never hold more than the share, unless one alone does.
void TestResultBudget::sizesMadeInTurn() {
    QFETCH(qint64, share);
    QFETCH(QList<qint64>, bytes);
    SizeTurns turns(share);
    QList<int> running, started;
    qint64 held = 0, most = 0;
    for (int i = 0; i < bytes.size(); ++i) {
        turns.add(bytes.at(i), [&, i] {
            running << i;
            started << i;
            held += bytes.at(i);
            most = std::max(most, held);
        });
    }
    turns.startFitting();
    while (!running.isEmpty()) {
        const int i = running.takeFirst();
        held -= bytes.at(i);
        turns.ended(bytes.at(i));
    }
    QVERIFY(turns.idle());
    QCOMPARE(started.size(), bytes.size());
    QVERIFY(std::is_sorted(started.begin(), started.end()));
    QTEST(most, "mostHeld");
}

// Four enlarged sizes of one photo that do not fit in the budget together:
// all are written, and the photo holds no more than the budget.
void TestResultBudget::sizeListWithinBudget() {
    QTemporaryDir dir;
    const QString path = photo(dir, QSize(300, 200), "PNG");
    BatchSettings settings = longEdgesOf({2000, 1900, 1800, 1700});
    settings.directory = dir.path();
    const qint64 all = BatchPipeline::entryBytes(readSourceHeader(path), settings, false);
    const qint64 budget = all * 3 / 5;
    BatchPipeline pipeline({BatchEntry(path)}, settings);
    pipeline.setJobs(4);
    pipeline.setMemoryBudget(budget);
    const BatchReport report = pipelineruns::runToEnd(pipeline);
    QCOMPARE(report.written, 4);
    QVERIFY2(pipeline.mostBytesInFlight() <= budget && pipeline.mostBytesInFlight() < all,
             qPrintable(QString::number(pipeline.mostBytesInFlight())));
    QCOMPARE(QImageReader(dir.filePath("photo_1700x1133.jpg")).size(), QSize(1700, 1133));
}

// A strip 4 pixels wide filling a 300 x 300 box was refused as too large.
void TestResultBudget::cutFirstNoLongerRefused() {
    QTemporaryDir dir;
    const QString path = photo(dir, QSize(4, 60000), "PNG");
    BatchSettings settings = boxOf(300, 300, CutMethod::Middle);
    settings.directory = dir.path();
    BatchPipeline pipeline({BatchEntry(path)}, settings);
    const BatchReport report = pipelineruns::runToEnd(pipeline);
    QVERIFY(report.failures.isEmpty());
    QCOMPARE(report.written, 1);
    QCOMPARE(QImageReader(dir.filePath("photo_300x300.jpg")).size(), QSize(300, 300));
}

// A photo whose header lists images in an MPF index may carry a gain map: a
// JPEG result counts its decode and encode, at least the result's pixels once
// more; a WebP result, which carries none, does not.
void TestResultBudget::gainMapCounted() {
    QTemporaryDir dir;
    QFile file(dir.filePath("hdr.jpg"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(gainmapfixture::ultraHdr()) > 0);
    file.close();
    const SourceHeader header = readSourceHeader(file.fileName());
    QVERIFY(header.gainMap);
    QVERIFY(!readSourceHeader(photo(dir, QSize(240, 120), "JPEG")).gainMap);
    SourceHeader plain = header;
    plain.gainMap = false;
    BatchSettings settings = boxOf(2400, 1200);
    const qint64 more = BatchPipeline::entryBytes(header, settings, false) -
                        BatchPipeline::entryBytes(plain, settings, false);
    QVERIFY2(more >= rgb32(2400, 1200), qPrintable(QString::number(more)));
    settings.format = OutputFormat::WebP;
    QCOMPARE(BatchPipeline::entryBytes(header, settings, false),
             BatchPipeline::entryBytes(plain, settings, false));
}

ENGINE_GUILESS_TEST_MAIN(TestResultBudget)
#include "tst_resultbudget.moc"
