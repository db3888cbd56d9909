/*
 * Checks the search for the highest JPEG quality whose result stays within a byte limit, first on
 * engine::encodeWithin alone and then through a whole batch run. Limits are derived from sizes
 * measured in the test itself, so they follow the encoder instead of being fixed numbers. Each
 * found quality is checked from both sides: its result fits and the next quality up does not.
 * ImageMagick reads the quality back from the bytes, independently of what the search reports. The
 * last test covers a limit that not even quality 1 can meet.
 */
#include "batchpipeline.h"
#include "enginefixtures.h"
#include "jpegencoder.h"
#include "metadata.h"
#include "otherreaders.h"
#include "pipelineruns.h"
#include "qualitysearch.h"
#include "resultwriter.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString taggedPath = QStringLiteral(TEST_DATA_DIR "/metadata/tagged.jpg");

QByteArray readAll(const QString &path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so callers check for empty bytes before they
    // compare results.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The quality ImageMagick reads from JPEG bytes. Below 3 libjpeg's baseline tables
// are clamped alike, so 1 and 2 cannot be told apart.
int readQuality(const QByteArray &jpeg) {
    QTemporaryDir dir;
    const QString path = dir.filePath("q.jpg");
    // 0 is below every JPEG quality, so a failed write here fails the caller's check instead of
    // passing for a low quality.
    if (!fixtures::writeBytes(path, jpeg))
        return 0;
    const int quality = otherreaders::jpegQuality(path);
    return quality < 3 ? 1 : quality;
}

// tagged.jpg at its own upright size, decoded whole.
engine::BatchSettings ownSize(const QString &directory, qint64 maxBytes, bool keepMetadata,
                              engine::ResizeFilter filter = engine::ResizeFilter::Smooth) {
    engine::BatchSettings settings;
    settings.width = 240;
    settings.height = 320;
    settings.cutMethod = engine::CutMethod::Without;
    settings.directory = directory;
    // For tagged.jpg this gives tagged_fit.jpg, the name the batch tests read back.
    settings.nameTemplate = "%filename%_fit";
    settings.quality = 90;
    // 0 stands for no limit, which the batch test uses to get its reference files.
    settings.maxBytes = maxBytes;
    settings.keepMetadata = keepMetadata;
    settings.filter = filter;
    return settings;
}

} // namespace

class TestQualitySearch : public QObject {
    Q_OBJECT

  private slots:
    void findsHighestFittingQuality_data();
    void findsHighestFittingQuality();
    void nothingFits();
    void batchRunFitsWholeFile_data();
    void batchRunFitsWholeFile();
    void batchRunWritesNothingTooLarge_data();
    void batchRunWritesNothingTooLarge();
};

void TestQualitySearch::findsHighestFittingQuality_data() {
    QTest::addColumn<int>("maxQuality");
    QTest::addColumn<int>("sizedAt");  // the limit is a fraction of the size at this quality
    QTest::addColumn<int>("fraction"); // in percent
    QTest::addColumn<qint64>("overhead");
    QTest::newRow("just under the top") << 90 << 90 << 99 << qint64(0);
    QTest::newRow("half") << 90 << 90 << 50 << qint64(0);
    QTest::newRow("a quarter, with metadata") << 75 << 75 << 25 << qint64(5000);
    QTest::newRow("top fits") << 60 << 60 << 100 << qint64(0);
    // Qualities 1 and 2 share their clamped tables, so 2 fits as well.
    QTest::newRow("the lowest just fits") << 100 << 1 << 100 << qint64(700);
}

void TestQualitySearch::findsHighestFittingQuality() {
    QFETCH(int, maxQuality);
    QFETCH(int, sizedAt);
    QFETCH(int, fraction);
    QFETCH(qint64, overhead);
    const QImage image = fixtures::noisy(QSize(320, 240));
    // The overhead stands for bytes the file needs besides the encoded image. It is added after
    // the fraction is taken, so the image itself gets exactly that share: in the quarter row, 25
    // percent of its size at quality 75, with 5000 bytes on top.
    const qint64 limit = engine::encodeJpeg(image, sizedAt).size() * fraction / 100 + overhead;

    const engine::QualitySearch found = engine::encodeWithin(image, maxQuality, limit, overhead);
    QVERIFY(found.quality >= 1 && found.quality <= maxQuality);
    QCOMPARE(readQuality(found.bytes), found.quality < 3 ? 1 : found.quality);
    // The bytes must be those of a plain encode at the reported quality, so the search may not
    // return the bytes of another attempt.
    QCOMPARE(found.bytes, engine::encodeJpeg(image, found.quality));
    QVERIFY(found.bytes.size() + overhead <= limit);
    // At the top quality there is no higher one to compare with. Below it, one step up must break
    // the limit, or the search stopped too early.
    if (found.quality < maxQuality)
        QVERIFY(engine::encodeJpeg(image, found.quality + 1).size() + overhead > limit);
    // Holds for the row "top fits" alone. "the lowest just fits" also has fraction 100, but its
    // limit is taken at quality 1 while the search starts from 100.
    if (fraction == 100 && sizedAt == maxQuality)
        QCOMPARE(found.quality, maxQuality);
}

void TestQualitySearch::nothingFits() {
    const QImage image = fixtures::noisy(QSize(320, 240));
    const qint64 smallest = engine::encodeJpeg(image, 1).size();
    // One byte short: quality 1 needs smallest + 100 with the overhead, and the limit is smallest
    // + 99. The search then reports quality 0 and no bytes, and its smallest size includes the
    // overhead.
    const engine::QualitySearch found = engine::encodeWithin(image, 80, smallest + 99, 100);
    QCOMPARE(found.quality, 0);
    QVERIFY(found.bytes.isEmpty());
    QCOMPARE(found.smallest, smallest + 100);
}

// Lanczos results are written by libjpeg, with full chroma from quality 90 up:
// the search crosses that step, and the metadata goes into libjpeg's bytes.
void TestQualitySearch::batchRunFitsWholeFile_data() {
    QTest::addColumn<bool>("keepMetadata");
    QTest::addColumn<int>("fraction"); // of the file at quality 90, in percent
    QTest::addColumn<engine::ResizeFilter>("filter");
    // Two filters, with and without metadata, at three limits each give twelve rows.
    for (auto filter : {engine::ResizeFilter::Smooth, engine::ResizeFilter::Lanczos}) {
        const char *name = filter == engine::ResizeFilter::Smooth ? "smooth" : "lanczos";
        for (bool keep : {true, false}) {
            const char *metadata = keep ? "with metadata" : "stripped";
            QTest::addRow("%s, %s, just under", name, metadata) << keep << 97 << filter;
            QTest::addRow("%s, %s, two thirds", name, metadata) << keep << 67 << filter;
            QTest::addRow("%s, %s, fits as asked", name, metadata) << keep << 100 << filter;
        }
    }
}

// The whole file, metadata included, is at or under the limit, and the quality
// one higher would not be. The quality is the one ImageMagick reads from the
// result; what that quality and the next give is what runs without a limit write.
void TestQualitySearch::batchRunFitsWholeFile() {
    QFETCH(bool, keepMetadata);
    QFETCH(int, fraction);
    QFETCH(engine::ResizeFilter, filter);
    QTemporaryDir dir;
    // Runs the batch once and returns the file it wrote, or empty bytes if it did not write
    // exactly one result without failures. The folder is emptied first, so a file from the run
    // before can neither stand in the way nor be read as this run's result.
    const auto run = [&](int quality, qint64 limit) {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        engine::BatchSettings settings = ownSize(dir.path(), limit, keepMetadata, filter);
        settings.quality = quality;
        engine::BatchPipeline batch({{taggedPath, QString()}}, settings);
        batch.setFullDecode(true);
        const engine::BatchReport report = pipelineruns::runToEnd(batch);
        return report.written == 1 && report.failures.isEmpty()
                   ? readAll(dir.filePath("tagged_fit.jpg"))
                   : QByteArray();
    };
    const qint64 limit = run(90, 0).size() * fraction / 100;
    // A failed reference run gives size 0, and a limit of 0 would switch the limit off, so the
    // test stops here in that case.
    QVERIFY(limit > 0);

    const QByteArray written = run(90, limit);
    QVERIFY(!written.isEmpty());
    QVERIFY(written.size() <= limit);
    const int quality = readQuality(written);
    QVERIFY(quality > 0 && quality <= 90);
    // The limit may change which quality is chosen, but nothing else in the file: a run without a
    // limit at that quality must give the same bytes.
    QCOMPARE(written, run(quality, 0));
    if (quality < 90)
        QVERIFY(run(quality + 1, 0).size() > limit);
    // With the limit at the full size, quality 90 must be kept. At 97 or 67 percent the file at 90
    // is too large, so the quality has to drop.
    QCOMPARE(quality == 90, fraction == 100);
}

void TestQualitySearch::batchRunWritesNothingTooLarge_data() {
    // From 90 the search has lower qualities to try, from 1 it has none. Both must end with the
    // same message.
    QTest::addColumn<int>("quality");
    QTest::newRow("searched down to 1") << 90;
    QTest::newRow("asked for 1") << 1;
}

void TestQualitySearch::batchRunWritesNothingTooLarge() {
    QFETCH(int, quality);
    QTemporaryDir dir;
    const QString output = dir.filePath("tagged_fit.jpg");
    // A file already lies at the output's name, so the test can see that a result that does not
    // fit leaves it untouched.
    QVERIFY(fixtures::writeBytes(output, "an earlier result"));
    engine::BatchSettings settings = ownSize(dir.path(), 2000, true);
    settings.quality = quality;
    engine::BatchPipeline run({{taggedPath, QString()}}, settings);
    const engine::BatchReport report =
        pipelineruns::runToEnd(run, [](const QString &) { return true; });
    QCOMPARE(report.written, 0);
    QCOMPARE(report.failures.size(), 1);
    const QString reason = report.failures.first().reason;
    QVERIFY2(reason.startsWith("does not fit in 2000 bytes: ") &&
                 reason.endsWith(" bytes at quality 1"),
             qPrintable(reason));
    // Split at spaces and counted from 0, word 4 is the limit and word 6 the smallest size
    // reached. Text that is not a number would convert to 0 and fail here too.
    QVERIFY(reason.section(' ', 6, 6).toLongLong() > 2000);
    QCOMPARE(readAll(output), QByteArray("an earlier result"));
    QCOMPARE(QDir(dir.path()).count(), 3u); // ., .. and the earlier result: no leftovers
}

QTEST_MAIN(TestQualitySearch)
#include "tst_qualitysearch.moc"
