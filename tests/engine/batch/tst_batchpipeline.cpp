#include "batchpipeline.h"
#include "enginefixtures.h"
#include "enginetestmain.h"
#include "heifdecoder.h"
#include "naming.h"
#include "pipelineruns.h"
#include "randomsource.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace engine;

namespace {

QColor colourOf(int index) {
    return QColor::fromHsv(index * 40 % 360, 255, 255);
}

// Sources told apart by colour; "" makes an entry that does not load. Shaded
// sources darken from left to right, so that every crop offset shows.
QStringList writeSources(const QString &dir, const QStringList &names, bool shaded = false) {
    QStringList paths;
    for (int i = 0; i < names.size(); ++i) {
        const QString path =
            dir + '/' + (names.at(i).isEmpty() ? QString("missing%1.jpg").arg(i) : names.at(i));
        if (!names.at(i).isEmpty()) {
            QImage image(400, 100, QImage::Format_RGB32);
            image.fill(colourOf(i));
            for (int x = 0; shaded && x < image.width(); ++x)
                for (int y = 0; y < image.height(); ++y)
                    image.setPixel(x, y, QColor(colourOf(i)).darker(100 + x).rgb());
            fixtures::writeJpeg(path, image);
        }
        paths << path;
    }
    return paths;
}

QList<BatchEntry> entriesFor(const QStringList &paths) {
    QList<BatchEntry> entries;
    for (const QString &path : paths)
        entries << BatchEntry{path, QString()};
    return entries;
}

BatchSettings settingsFor(const QString &directory, const QString &nameTemplate,
                          CutMethod cutMethod = CutMethod::Without) {
    BatchSettings settings;
    settings.width = 100;
    settings.height = 100;
    settings.cutMethod = cutMethod;
    settings.directory = directory;
    settings.nameTemplate = nameTemplate;
    return settings;
}

using fixtures::contentOf;

bool hasColour(const QString &path, int index) {
    const QImage image(path);
    return !image.isNull() && fixtures::sameContent(image, [&] {
        QImage reference(image.size(), QImage::Format_RGB32);
        reference.fill(colourOf(index));
        return reference;
    }());
}

// A photo that is decoded whole (HEIC, PNG), or whose decode keeps libjpeg's
// coefficients of the whole photo (a progressive JPEG), by its suffix.
QByteArray wholeDecodePhoto(const QString &suffix) {
    if (suffix == "heic")
        return contentOf(TEST_DATA_DIR "/heic/rotated.heic");
    if (suffix == "jpg")
        return fixtures::progressiveJpeg(fixtures::marked(QSize(800, 600)));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    fixtures::noisy(QSize(400, 300)).save(&buffer, "PNG");
    return png;
}

int nextCount() {
    const QString name = outputFileName("d", "%count%", "x.jpg", 1, 1, QString());
    return name.mid(2).section('.', 0, 0).toInt() + 1;
}

} // namespace

class TestBatchPipeline : public QObject {
    Q_OBJECT

  private slots:
    void sameResultsAsOneAtATime_data();
    void sameResultsAsOneAtATime();
    void counterFollowsListOrder();
    void cancelLeavesLaterEntries();
    void questionSeesEarlierResult_data();
    void questionSeesEarlierResult();
    void memoryBudgetKeepsResults();
    void severalResultsOfOneDecode();
    void unwrittenEntryLetsGoOfItsBytes_data();
    void unwrittenEntryLetsGoOfItsBytes();
    void budgetCountsWholeDecodes_data();
    void budgetCountsWholeDecodes();
};

// Byte for byte the files of the reference run (one job, whole decodes), with
// the same seed for "Random": the draws happen in list order on the calling thread.
void TestBatchPipeline::sameResultsAsOneAtATime_data() {
    QTest::addColumn<CutMethod>("cutMethod");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("scaled"); // shrunk on load: close to, not equal to a whole decode
    const QStringList mixed{"a.jpg", "", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"};
    QTest::newRow("Random") << CutMethod::Random << mixed << false;
    QTest::newRow("Middle") << CutMethod::Middle << mixed << false;
    QTest::newRow("Without") << CutMethod::Without << mixed << true;
}

void TestBatchPipeline::sameResultsAsOneAtATime() {
    QFETCH(CutMethod, cutMethod);
    QFETCH(QStringList, names);
    QFETCH(bool, scaled);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("one");
    QDir(dir.path()).mkdir("many");
    const QList<BatchEntry> entries = entriesFor(writeSources(dir.path(), names, true));
    seedRandom(7);
    BatchPipeline oneAtATime(entries, settingsFor(dir.filePath("one"), "%filename%", cutMethod));
    oneAtATime.setJobs(1);
    oneAtATime.setFullDecode(true);
    const BatchReport one = pipelineruns::runToEnd(oneAtATime);
    seedRandom(7);
    BatchPipeline pipeline(entries, settingsFor(dir.filePath("many"), "%filename%", cutMethod));
    pipeline.setJobs(2);
    const BatchReport many = pipelineruns::runToEnd(pipeline);

    QCOMPARE(many.written, one.written);
    QCOMPARE(many.processed, one.processed);
    QCOMPARE(many.failures.size(), one.failures.size());
    for (int i = 0; i < one.failures.size(); ++i) {
        QCOMPARE(many.failures.at(i).source, one.failures.at(i).source);
        QCOMPARE(many.failures.at(i).reason, one.failures.at(i).reason);
    }
    const QStringList files = QDir(dir.filePath("one")).entryList(QDir::Files);
    QCOMPARE(QDir(dir.filePath("many")).entryList(QDir::Files), files);
    for (const QString &file : files) {
        const QString ours = dir.filePath("many/" + file), theirs = dir.filePath("one/" + file);
        if (scaled)
            QVERIFY(fixtures::sameContent(QImage(ours), QImage(theirs)));
        else
            QCOMPARE(contentOf(ours), contentOf(theirs));
    }
}

// The counter advances for sources that load, in list order.
void TestBatchPipeline::counterFollowsListOrder() {
    QTemporaryDir dir;
    const QStringList names{"a.jpg", "", "b.jpg", "c.jpg", "", "d.jpg", "e.jpg", "f.jpg"};
    const QList<BatchEntry> entries = entriesFor(writeSources(dir.path(), names));
    const int first = nextCount();
    BatchPipeline pipeline(entries, settingsFor(dir.path(), "n%count%"));
    const BatchReport report = pipelineruns::runToEnd(pipeline);
    QCOMPARE(report.written, 6);
    QCOMPARE(report.failures.size(), 2);
    int count = first;
    for (int i = 0; i < names.size(); ++i) {
        if (!names.at(i).isEmpty())
            QVERIFY2(hasColour(dir.filePath(QString("n%1.jpg").arg(count++)), i),
                     qPrintable(names.at(i)));
    }
    QCOMPARE(nextCount(), count + 1);
}

// Cancel before the third entry: the first two are written, nothing after.
void TestBatchPipeline::cancelLeavesLaterEntries() {
    QTemporaryDir dir;
    const QStringList names{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg", "g.jpg"};
    const QList<BatchEntry> entries = entriesFor(writeSources(dir.path(), names));
    QDir(dir.path()).mkdir("out");
    const int first = nextCount();
    BatchPipeline pipeline(entries, settingsFor(dir.filePath("out"), "%count%_%filename%"));
    QList<int> started;
    QObject::connect(&pipeline, &BatchPipeline::entryStarting, [&](int index, int count) {
        started << index;
        if (index == 2 && count == 7)
            pipeline.cancel();
    });
    const BatchReport report = pipelineruns::runToEnd(pipeline);
    QVERIFY(report.cancelled);
    QCOMPARE(started, (QList<int>{0, 1, 2}));
    QCOMPARE(report.processed, 2);
    QCOMPARE(report.written, 2);
    QCOMPARE(QDir(dir.filePath("out")).entryList(QDir::Files),
             (QStringList{QString("%1_a.jpg").arg(first), QString("%1_b.jpg").arg(first + 1)}));
    QCOMPARE(nextCount(), first + 3);
}

// With one name for all, each later result meets the one written just before,
// even while that one may still be on its way to the disk.
void TestBatchPipeline::questionSeesEarlierResult_data() {
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("kept");
    QTest::newRow("yes, yes, yes") << QList<bool>{true, true, true} << 3;
    QTest::newRow("no, no, no") << QList<bool>{false, false, false} << 0;
    QTest::newRow("yes, no, no") << QList<bool>{true, false, false} << 1;
}

void TestBatchPipeline::questionSeesEarlierResult() {
    QFETCH(QList<bool>, answers);
    QFETCH(int, kept);
    QTemporaryDir dir;
    const QList<BatchEntry> entries =
        entriesFor(writeSources(dir.path(), {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
    QDir(dir.path()).mkdir("out");
    BatchPipeline pipeline(entries, settingsFor(dir.filePath("out"), "same"));
    QStringList asked;
    const BatchReport report = pipelineruns::runToEnd(pipeline, [&](const QString &path) {
        asked << path;
        return answers.value(asked.size() - 1);
    });
    QCOMPARE(asked.size(), 3);
    QCOMPARE(report.declined, 3 - int(answers.count(true)));
    QVERIFY(hasColour(dir.filePath("out/same.jpg"), kept));
}

// A budget for two or three entries, and a photo larger than it: the same
// files as without a budget, and the entries' bytes never pass it.
void TestBatchPipeline::memoryBudgetKeepsResults() {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("bounded");
    QDir(dir.path()).mkdir("free");
    QStringList paths = writeSources(dir.path(), {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"});
    const QString big = dir.filePath("big.jpg");
    fixtures::writeJpeg(big, fixtures::marked(QSize(2400, 1800)));
    paths.insert(2, big);
    auto bytesOf = [](const QString &path, const BatchSettings &settings) {
        const SourceHeader header = readSourceHeader(path);
        return BatchPipeline::entryBytes(header, settings, false);
    };
    const BatchSettings bounded = settingsFor(dir.filePath("bounded"), "%filename%");
    const qint64 budget = 5 * bytesOf(paths.first(), bounded) / 2;
    QVERIFY(bytesOf(big, bounded) > budget);
    BatchPipeline pipeline(entriesFor(paths), bounded);
    pipeline.setJobs(3);
    pipeline.setMemoryBudget(budget);
    QCOMPARE(pipelineruns::runToEnd(pipeline).written, 6);
    QCOMPARE(pipeline.mostBytesInFlight(), bytesOf(big, bounded));
    BatchPipeline free(entriesFor(paths), settingsFor(dir.filePath("free"), "%filename%"));
    free.setJobs(3);
    QCOMPARE(pipelineruns::runToEnd(free).written, 6);
    QVERIFY(free.mostBytesInFlight() > budget);
    for (const QString &file : QDir(dir.filePath("free")).entryList(QDir::Files))
        QCOMPARE(contentOf(dir.filePath("bounded/" + file)),
                 contentOf(dir.filePath("free/" + file)));
}

// Every size in every format from one decode, as large as the largest result
// needs: the budget counts all the results a photo holds at once, and the
// report has each, in order.
void TestBatchPipeline::severalResultsOfOneDecode() {
    QTemporaryDir dir;
    const QStringList paths{dir.filePath("a.jpg"), dir.filePath("b.jpg")};
    for (const QString &path : paths)
        QVERIFY(fixtures::writeJpeg(path, fixtures::marked(QSize(2400, 1800))));
    BatchSettings one = settingsFor(dir.path(), "%filename%_%width%");
    one.width = one.height = 800;
    BatchSettings several = one;
    several.sizes = {{200, 200, 0}, {800, 800, 0}, {400, 400, 0}};
    several.formats = {OutputFormat::Jpeg, OutputFormat::WebP};
    const SourceHeader header = readSourceHeader(paths.first());
    QCOMPARE(plannedScale(header.fullSize, several), QSize(800, 600));
    const qint64 alone = BatchPipeline::entryBytes(header, one, false);
    const qint64 all = BatchPipeline::entryBytes(header, several, false);
    // Each result's pixels and its encoded file, at the least.
    QVERIFY(all - alone >= qint64(200 * 150 + 800 * 600 + 400 * 300) * 4 * 2);
    BatchPipeline pipeline(entriesFor(paths), several);
    pipeline.setJobs(2);
    pipeline.setMemoryBudget(all + alone);
    const BatchReport report = pipelineruns::runToEnd(pipeline);
    QCOMPARE(report.written, 12);
    QCOMPARE(pipeline.mostBytesInFlight(), all);
    QCOMPARE(report.photos.size(), 2);
    const QList<ResultFile> &results = report.photos.first().results;
    QCOMPARE(results.size(), 6);
    const QList<QSize> sizes{{200, 150}, {800, 600}, {400, 300}};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(results.at(i).size, sizes.at(i / 2));
        QCOMPARE(results.at(i).format, i % 2 ? OutputFormat::WebP : OutputFormat::Jpeg);
        QCOMPARE(results.at(i).bytes, QFileInfo(results.at(i).path).size());
    }
}

// A photo that fills the budget and whose result is not written (declined,
// or named as a source) must let go of its bytes: the next entry waits for them.
void TestBatchPipeline::unwrittenEntryLetsGoOfItsBytes_data() {
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("written");
    QTest::newRow("declined") << "a.jpg" << true << "a_r.jpg";
    QTest::newRow("names a source") << "big_r.jpg" << false << "big_r_r.jpg";
}

void TestBatchPipeline::unwrittenEntryLetsGoOfItsBytes() {
    QFETCH(QString, second);
    QFETCH(bool, existing);
    QFETCH(QString, written);
    QTemporaryDir dir;
    const QString big = dir.filePath("big.jpg");
    fixtures::writeJpeg(big, fixtures::marked(QSize(2400, 1800)));
    const QStringList paths = QStringList{big} << writeSources(dir.path(), {"", second}).last();
    if (existing)
        fixtures::writeJpeg(dir.filePath("big_r.jpg"), QImage(8, 8, QImage::Format_RGB32));
    const BatchSettings settings = settingsFor(dir.path(), "%filename%_r");
    const SourceHeader header = readSourceHeader(big);
    BatchPipeline pipeline(entriesFor(paths), settings);
    pipeline.setMemoryBudget(BatchPipeline::entryBytes(header, settings, false));
    QEventLoop loop;
    bool finished = false;
    connect(&pipeline, &BatchPipeline::overwriteAsked, &loop,
            [&] { pipeline.answerOverwrite(false); });
    connect(&pipeline, &BatchPipeline::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    pipeline.start();
    loop.exec();
    QVERIFY(finished);
    QCOMPARE(pipeline.report().written, 1);
    QVERIFY(QFile::exists(dir.filePath(written)));
}

// Shrunk to 10 x 10, these photos still hold what their whole decode takes:
// the budget counts it, and lets as many run at once as fit in it, or one
// larger than it alone.
void TestBatchPipeline::budgetCountsWholeDecodes_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("leastPerPixel"); // bytes each pixel of the photo surely takes
    QTest::addColumn<double>("photosInBudget");
    QTest::addColumn<int>("mostInFlight");
    // HEIC: RGB32 and libheif's planes (1.5 bytes at 4:2:0); progressive: 4:2:0 coefficients.
    QTest::newRow("HEIC, two fit") << "heic" << 5 << 2.5 << 2;
    QTest::newRow("HEIC larger than the budget") << "heic" << 5 << 0.5 << 1;
    QTest::newRow("PNG, three fit") << "png" << 4 << 3.5 << 3;
    QTest::newRow("progressive JPEG, two fit") << "jpg" << 3 << 2.9 << 2;
}

void TestBatchPipeline::budgetCountsWholeDecodes() {
    QFETCH(QString, suffix);
    QFETCH(int, leastPerPixel);
    QFETCH(double, photosInBudget);
    QFETCH(int, mostInFlight);
    if (suffix == "heic" && !heifSupported())
        QSKIP("this build reads no HEIF");
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 5; ++i) {
        paths << dir.filePath(QString("photo%1.%2").arg(i).arg(suffix));
        QVERIFY(fixtures::writeBytes(paths.last(), wholeDecodePhoto(suffix)));
    }
    BatchSettings settings = settingsFor(dir.path(), "%filename%_r");
    settings.width = settings.height = 10;
    const SourceHeader header = readSourceHeader(paths.first());
    const qint64 bytes = BatchPipeline::entryBytes(header, settings, false);
    QVERIFY(bytes >= qint64(leastPerPixel) * header.fullSize.width() * header.fullSize.height());
    BatchPipeline pipeline(entriesFor(paths), settings);
    pipeline.setJobs(4);
    pipeline.setMemoryBudget(qint64(photosInBudget * double(bytes)));
    QCOMPARE(pipelineruns::runToEnd(pipeline).written, 5);
    QCOMPARE(pipeline.mostBytesInFlight(), mostInFlight * bytes);
}

ENGINE_GUILESS_TEST_MAIN(TestBatchPipeline)
#include "tst_batchpipeline.moc"
