#include "batchpipeline.h"
#include "enginefixtures.h"
#include "naming.h"
#include "orderedwork.h"
#include "randomsource.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>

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
                          const QString &cutMethod = "Without") {
    BatchSettings settings;
    settings.width = 100;
    settings.height = 100;
    settings.cutMethod = cutMethod;
    settings.directory = directory;
    settings.nameTemplate = nameTemplate;
    return settings;
}

QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool hasColour(const QString &path, int index) {
    const QImage image(path);
    return !image.isNull() && fixtures::sameContent(image, [&] {
        QImage reference(image.size(), QImage::Format_RGB32);
        reference.fill(colourOf(index));
        return reference;
    }());
}

int nextCount() {
    const QString name = outputFileName("d", "%count%", "x.jpg", 1, 1, QString());
    return name.mid(2).section('.', 0, 0).toInt() + 1;
}

// A result that counts how many items have a copy alive anywhere.
struct Counted {
    static std::atomic<int> copies[64];
    static std::atomic<int> items;
    static std::atomic<int> most;
    int index = -1;
    Counted() = default;
    explicit Counted(int index) : index(index) { hold(); }
    Counted(const Counted &other) : index(other.index) { hold(); }
    Counted &operator=(const Counted &other) {
        release();
        index = other.index;
        hold();
        return *this;
    }
    ~Counted() { release(); }
    void hold() {
        if (index < 0 || copies[index]++ > 0)
            return;
        const int now = ++items;
        int seen = most;
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
    }
    void release() {
        if (index >= 0 && --copies[index] == 0)
            --items;
    }
};
std::atomic<int> Counted::copies[64];
std::atomic<int> Counted::items{0};
std::atomic<int> Counted::most{0};

// A result that holds bytes from its making in a pool job until its last copy
// goes; tells whether the bytes alive ever passed a limit, or an item larger
// than that limit shared the memory with another.
struct Held {
    struct Payload {
        qint64 bytes;
        explicit Payload(qint64 bytes) : bytes(bytes) {
            const qint64 before = alive.fetch_add(bytes);
            if (bigAlive || (bytes > limit && before > 0))
                ++shared;
            if (bytes > limit)
                bigAlive = true;
            qint64 seen = most;
            while (before + bytes > seen && !most.compare_exchange_weak(seen, before + bytes)) {
            }
        }
        ~Payload() {
            if (bytes > limit)
                bigAlive = false;
            alive -= bytes;
        }
    };
    static inline std::atomic<qint64> alive{0}, most{0};
    static inline std::atomic<int> shared{0};
    static inline std::atomic<bool> bigAlive{false};
    static inline qint64 limit = 0;

    std::shared_ptr<Payload> payload;
    int index = -1;
};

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
    void orderedWorkBoundsWhatIsInFlight();
    void orderedWorkBoundsBytes_data();
    void orderedWorkBoundsBytes();
    void jobThatCannotAllocate();
    void memoryBudgetKeepsResults();
    void stopWaitsWithEventsFlowing();
};

// Byte for byte the files of the reference run (one job, whole decodes), with
// the same seed for "Random": the draws happen in list order on the calling thread.
void TestBatchPipeline::sameResultsAsOneAtATime_data() {
    QTest::addColumn<QString>("cutMethod");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("scaled"); // shrunk on load: close to, not equal to a whole decode
    const QStringList mixed{"a.jpg", "", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"};
    QTest::newRow("Random") << "Random" << mixed << false;
    QTest::newRow("Middle") << "Middle" << mixed << false;
    QTest::newRow("Without") << "Without" << mixed << true;
    QTest::newRow("unknown cut method") << "Centre" << QStringList{"a.jpg", "b.jpg"} << false;
}

void TestBatchPipeline::sameResultsAsOneAtATime() {
    QFETCH(QString, cutMethod);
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
    const BatchReport one = oneAtATime.run();
    seedRandom(7);
    BatchPipeline pipeline(entries, settingsFor(dir.filePath("many"), "%filename%", cutMethod));
    pipeline.setJobs(2);
    const BatchReport many = pipeline.run();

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
    const BatchReport report = pipeline.run();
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
    pipeline.setEntryStarting([&started](int index, int count) {
        started << index;
        return !(index == 2 && count == 7);
    });
    const BatchReport report = pipeline.run();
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
    pipeline.setConfirmOverwrite([&](const QString &path) {
        asked << path;
        return answers.value(asked.size() - 1);
    });
    const BatchReport report = pipeline.run();
    QCOMPARE(asked.size(), 3);
    QCOMPARE(report.declined, 3 - int(answers.count(true)));
    QVERIFY(hasColour(dir.filePath("out/same.jpg"), kept));
}

// However slowly the results are taken, no more than the bound wait.
void TestBatchPipeline::orderedWorkBoundsWhatIsInFlight() {
    Counted::most = 0;
    const int count = 40;
    OrderedWork<Counted> work(
        count, [](int index) { return Counted(index); }, 2);
    QCOMPARE(work.bound(), 4);
    for (int i = 0; i < count; ++i) {
        QThread::msleep(2);
        QCOMPARE(work.take(i).index, i);
    }
    work.finish();
    // The bound, plus the one being taken.
    QVERIFY2(Counted::most <= work.bound() + 1, qPrintable(QString::number(Counted::most)));
    QCOMPARE(Counted::items.load(), 0);
}

void TestBatchPipeline::orderedWorkBoundsBytes_data() {
    QTest::addColumn<QList<qint64>>("sizes"); // per item, against a budget of 100
    QTest::addColumn<qint64>("most");         // at most in flight
    const QList<qint64> small{30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
    QTest::newRow("many small") << small << qint64(90);
    QTest::newRow("mixed") << QList<qint64>{60, 10, 50, 40, 0, 90, 10, 10, 100, 20} << qint64(100);
    // A larger one waits until nothing else is held, then runs alone.
    QTest::newRow("one larger than all") << QList<qint64>{30, 30, 250, 30, 30} << qint64(250);
}

// However slowly results are taken and written, the bytes in flight stay
// within the budget, and the count bound still holds.
void TestBatchPipeline::orderedWorkBoundsBytes() {
    QFETCH(QList<qint64>, sizes);
    Held::most = 0;
    Held::shared = 0;
    Held::limit = 100;
    {
        OrderedWork<Held> work(
            int(sizes.size()),
            [&sizes](int index) {
                QThread::msleep(1);
                return Held{std::make_shared<Held::Payload>(sizes.at(index)), index};
            },
            3);
        work.setBudget(100, [&sizes](int index) { return sizes.at(index); });
        for (int i = 0; i < sizes.size(); ++i) {
            QThread::msleep(3);
            const Held held = work.take(i);
            QCOMPARE(held.index, i);
            // Writing the result keeps its bytes until it ends.
            work.runBeside([held] { QThread::msleep(5); });
        }
        work.finish();
        QTEST(work.mostHeld(), "most");
    }
    QVERIFY2(Held::most <= qMax<qint64>(100, *std::max_element(sizes.begin(), sizes.end())),
             qPrintable(QString::number(Held::most)));
    QCOMPARE(Held::shared.load(), 0);
    QCOMPARE(Held::alive.load(), qint64(0));
}

// A job that runs out of memory gives its item's failure; the others go on.
void TestBatchPipeline::jobThatCannotAllocate() {
    OrderedWork<Held> work(
        5,
        [](int index) {
            // A petabyte: no machine gives it.
            const std::size_t bytes = index == 2 ? std::size_t(1) << 50 : 64;
            char *volatile block = new char[bytes]; // volatile: the compiler may not drop it
            delete[] block;
            return Held{nullptr, index};
        },
        2);
    work.setOutOfMemory([](int index) { return Held{nullptr, -index}; });
    for (int i = 0; i < 5; ++i)
        QCOMPARE(work.take(i).index, i == 2 ? -2 : i);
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
        return BatchPipeline::entryBytes(header, plannedScale(header.fullSize, settings), false);
    };
    const BatchSettings bounded = settingsFor(dir.filePath("bounded"), "%filename%");
    const qint64 budget = 5 * bytesOf(paths.first(), bounded) / 2;
    QVERIFY(bytesOf(big, bounded) > budget);
    BatchPipeline pipeline(entriesFor(paths), bounded);
    pipeline.setJobs(3);
    pipeline.setMemoryBudget(budget);
    QCOMPARE(pipeline.run().written, 6);
    QCOMPARE(pipeline.mostBytesInFlight(), bytesOf(big, bounded));
    BatchPipeline free(entriesFor(paths), settingsFor(dir.filePath("free"), "%filename%"));
    free.setJobs(3);
    QCOMPARE(free.run().written, 6);
    QVERIFY(free.mostBytesInFlight() > budget);
    for (const QString &file : QDir(dir.filePath("free")).entryList(QDir::Files))
        QCOMPARE(contentOf(dir.filePath("bounded/" + file)),
                 contentOf(dir.filePath("free/" + file)));
}

// Stopped while a slow item runs: later takes give nothing at once, and the
// wait for the running job lets events through, so a window stays painted.
void TestBatchPipeline::stopWaitsWithEventsFlowing() {
    OrderedWork<int> work(
        4,
        [](int index) {
            QThread::msleep(300);
            return index + 1;
        },
        1);
    QTimer::singleShot(20, [&work] { work.stop(); });
    QCOMPARE(work.take(0), 0);
    QCOMPARE(work.take(1), 0);
    bool eventSeen = false;
    QTimer::singleShot(20, [&eventSeen] { eventSeen = true; });
    work.finish();
    QVERIFY(eventSeen);
}

QTEST_GUILESS_MAIN(TestBatchPipeline)
#include "tst_batchpipeline.moc"
