/*
 * Runs AddPipeline over small photos in temporary directories and checks which rows come out, in
 * what order, what progress is told before each path and how many bytes are in flight at most.
 * initTestCase writes the sources that the row tests share, while the budget test makes its own.
 * Each test connects its slots and sets its limits before runToEnd, then compares what the slots
 * collected.
 */
#include "addpipeline.h"
#include "decodepeak.h"
#include "enginefixtures.h"
#include "enginetestmain.h"
#include "naming.h"
#include "pipelineruns.h"

#include <QTemporaryDir>
#include <QTest>

using namespace engine;

class TestAddPipeline : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void rowsAsOnePathAfterTheOther_data();
    void rowsAsOnePathAfterTheOther();
    void rowHoldsSizeThumbnailAndHash();
    void budgetBoundsPhotosRead_data();
    void budgetBoundsPhotosRead();

  private:
    // An empty name stays empty, so that a row of data can pass an empty path; joined to the
    // directory it would name the directory itself.
    QString pathOf(const QString &name) const { return name.isEmpty() ? name : dir.filePath(name); }
    QTemporaryDir dir;
};

void TestAddPipeline::initTestCase() {
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
        QVERIFY(fixtures::writeJpeg(dir.filePath(name), fixtures::marked(QSize(80, 60))));
    QVERIFY(fixtures::writeJpeg(dir.filePath("large.jpg"), fixtures::marked(QSize(1600, 800))));
    // BMP content under a .jpg name: no row is expected for it, so the suffix alone must not let a
    // file in.
    QVERIFY(fixtures::marked(QSize(80, 60)).save(dir.filePath("bmp.jpg"), "BMP"));
    QVERIFY(fixtures::writeBytes(dir.filePath("empty.jpg"), QByteArray()));
}

// The rows, and the count of rows handed to the progress callback before each path.
void TestAddPipeline::rowsAsOnePathAfterTheOther_data() {
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<int>("cancelAt"); // call of the callback that cancels; -1 none
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("progress");
    // The missing path adds no row, so 2 is told twice: before it and before c.jpg. The last value
    // is 4, as the row of e.jpg comes after the last call.
    QTest::newRow("unreadable third of six")
        << QStringList() << QStringList{"a.jpg", "b.jpg", "missing.jpg", "c.jpg", "d.jpg", "e.jpg"}
        << -1 << QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}
        << QList<int>{0, 1, 2, 2, 3, 4};
    // Only a.jpg and c.jpg give rows. The count stays at 1 from the second path on, through the
    // listed, repeated, BMP, unnamed and empty ones.
    QTest::newRow("duplicates, listed, BMP, empty")
        << QStringList{"b.jpg"}
        << QStringList{"a.jpg", "b.jpg", "a.jpg", "bmp.jpg", "", "empty.jpg", "c.jpg"} << -1
        << QStringList{"a.jpg", "c.jpg"} << QList<int>{0, 1, 1, 1, 1, 1, 1};
    // Calls count from 0, so 3 is the call before d.jpg: the three earlier rows are kept and no
    // fifth call comes.
    QTest::newRow("cancel at the fourth path")
        << QStringList() << QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"} << 3
        << QStringList{"a.jpg", "b.jpg", "c.jpg"} << QList<int>{0, 1, 2, 3};
    QTest::newRow("cancel before the first")
        << QStringList() << QStringList{"a.jpg", "b.jpg"} << 0 << QStringList() << QList<int>{0};
}

void TestAddPipeline::rowsAsOnePathAfterTheOther() {
    QFETCH(QStringList, listed);
    QFETCH(QStringList, paths);
    QFETCH(int, cancelAt);
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, progress);
    QStringList list;
    for (const QString &name : listed)
        list << pathOf(name);
    QStringList full;
    for (const QString &name : paths)
        full << pathOf(name);
    AddPipeline adding(full);
    adding.setJobs(2);
    QList<int> seen;
    QObject::connect(&adding, &AddPipeline::pathStarting, [&](int added, int count) {
        // A wrong count cancels without being noted, which leaves the progress list short and
        // fails its comparison below.
        if (count != full.size())
            return adding.cancel();
        seen << added;
        if (seen.size() - 1 == cancelAt)
            adding.cancel();
    });
    // The list is captured by reference and grows with each row read, which is how the second
    // a.jpg is found to be listed already.
    adding.setIsListed([&list](const QString &path) { return list.contains(path); });
    QStringList added;
    QObject::connect(&adding, &AddPipeline::rowRead, [&](const ListedPhoto &photo) {
        list << photo.path;
        added << QFileInfo(photo.path).fileName();
    });
    QCOMPARE(pipelineruns::runToEnd(adding), rows.size());
    QCOMPARE(added, rows);
    QCOMPARE(seen, progress);
}

void TestAddPipeline::rowHoldsSizeThumbnailAndHash() {
    const QString path = dir.filePath("large.jpg");
    AddPipeline adding({path});
    ListedPhoto row;
    QObject::connect(&adding, &AddPipeline::rowRead,
                     [&row](const ListedPhoto &photo) { row = photo; });
    QCOMPARE(pipelineruns::runToEnd(adding), 1);
    QCOMPARE(row.path, path);
    QCOMPARE(row.fullSize, QSize(1600, 800));
    QCOMPARE(row.thumbnail.height(), 24);
    // The 2:1 shape is kept: 1600 x 800 at a height of 24 gives 48.
    QCOMPARE(row.thumbnail.width(), 48);
    QCOMPARE(row.hash, fileHash(path));
    QCOMPARE(row.hash.size(), 32);
}

// PNG photos are decoded whole for their thumbnails: as many are read at once
// as fit in the budget, and one larger than it alone.
void TestAddPipeline::budgetBoundsPhotosRead_data() {
    QTest::addColumn<double>("photosInBudget");
    QTest::addColumn<int>("mostInFlight");
    QTest::newRow("two fit") << 2.5 << 2;
    QTest::newRow("larger than the budget") << 0.5 << 1;
}

void TestAddPipeline::budgetBoundsPhotosRead() {
    QFETCH(double, photosInBudget);
    QFETCH(int, mostInFlight);
    QTemporaryDir here;
    QStringList paths;
    for (int i = 0; i < 4; ++i) {
        paths << here.filePath(QString("photo%1.png").arg(i));
        QVERIFY(fixtures::noisy(QSize(400, 300)).save(paths.last()));
    }
    const qint64 bytes = rowDecodePeak(readSourceHeader(paths.first()));
    // At least four bytes a pixel, 480000 here; the budgets below are multiples of this figure.
    QVERIFY(bytes >= 4 * 400 * 300);
    AddPipeline adding(paths);
    // As many jobs as photos, so that the budget and not the job count sets the limit.
    adding.setJobs(4);
    adding.setMemoryBudget(qint64(photosInBudget * double(bytes)));
    QCOMPARE(pipelineruns::runToEnd(adding), 4);
    // Equality also catches too few at once: with room for 2.5 photos, exactly two must have been
    // held together.
    QCOMPARE(adding.mostBytesInFlight(), mostInFlight * bytes);
}

ENGINE_GUILESS_TEST_MAIN(TestAddPipeline)
#include "tst_addpipeline.moc"
