/*
 * Checks the two steps between planning a photo's results and writing them: giving each result a
 * name, with clashes refused, and settling what happens to files already there. names() sends both
 * photos through one ResultNaming, the first photo ahead, and checks what the second is given.
 * decisions() does no naming: it fills three outcomes by hand and steps an OverwriteDecision until
 * it stops asking. names() uses the folder that initTestCase() fills, while decisions() makes a
 * new one for each row, so one row's files can't count as existing in the next.
 */
#include "batchplan.h"
#include "enginefixtures.h"
#include "outputfolder.h"
#include "overwritedecision.h"
#include "resultnaming.h"
#include "resultset.h"
#include "sourceguard.h"

#include <QTemporaryDir>
#include <QTest>

using namespace engine;

// The names a batch gives a photo's results, and which of them it then writes.
class TestResultNaming : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void names_data();
    void names();
    void decisions_data();
    void decisions();

  private:
    QTemporaryDir dir;
};

// One byte is enough for each photo, as names() plans from a size it states itself and needs only
// their paths. Folder b doubles as an output folder, for the row that aims a result at its own
// photo.
void TestResultNaming::initTestCase() {
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath("a") && QDir(dir.path()).mkpath("b"));
    QVERIFY(QDir(dir.path()).mkpath("out"));
    QVERIFY(fixtures::writeBytes(dir.filePath("a/x.jpg"), "a"));
    QVERIFY(fixtures::writeBytes(dir.filePath("b/y.jpg"), "b"));
}

void TestResultNaming::names_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("nameTemplate");
    QTest::addColumn<bool>("longEdge"); // else box sizes, both sides the value
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<bool>("distinct");
    // Of the second photo, b/y.jpg, named after a/x.jpg.
    QTest::addColumn<QStringList>("failures");
    // Index of the photo's earlier result that this one equals, or -1. With long edges 200 and 300
    // both results are named y_100, and the second points to 0 instead of failing.
    QTest::addColumn<QList<int>>("sameAs");

    // names() puts the first photo's path in place of %1, as the temporary folder differs from run
    // to run.
    const QString taken = "the result of %1 has this name";
    const QString otherSize = "another result of the photo, of another size, has its name";
    QTest::newRow("own names") << "out"
                               << "%filename%_%width%" << false << QList<int>{40} << true
                               << QStringList{""} << QList<int>{-1};
    QTest::newRow("another photo's name, distinct")
        << "out"
        << "same" << false << QList<int>{40} << true << QStringList{taken} << QList<int>{-1};
    // The clash of the row above, but without distinct names it is no failure at this stage.
    QTest::newRow("another photo's name, asked about")
        << "out"
        << "same" << false << QList<int>{40} << false << QStringList{""} << QList<int>{-1};
    // The result would be b/y.jpg, the second photo itself, which is refused even though distinct
    // names are off.
    QTest::newRow("a source's name") << "b"
                                     << "%filename%" << false << QList<int>{40} << false
                                     << QStringList{"would replace a source"} << QList<int>{-1};
    // The photo is 100 x 80: shrink-only leaves both long edges at 100.
    QTest::newRow("two sizes come to one result")
        << "out"
        << "%filename%_%width%" << true << QList<int>{200, 300} << true << QStringList{"", ""}
        << QList<int>{-1, 0};
    // The results are 40 and 20 wide, but the template leaves the size out, so both are named y.
    // Within one photo this is refused without distinct names too.
    QTest::newRow("two sizes, one name") << "out"
                                         << "%filename%" << false << QList<int>{40, 20} << false
                                         << QStringList{"", otherSize} << QList<int>{-1, -1};
}

void TestResultNaming::names() {
    QFETCH(QString, folder);
    QFETCH(QString, nameTemplate);
    QFETCH(bool, longEdge);
    QFETCH(QList<int>, sizes);
    QFETCH(bool, distinct);
    QFETCH(QStringList, failures);
    QFETCH(QList<int>, sameAs);

    const QList<BatchEntry> entries{BatchEntry(dir.filePath("a/x.jpg")),
                                    BatchEntry(dir.filePath("b/y.jpg"))};
    BatchSettings settings;
    settings.directory = dir.filePath(folder);
    settings.nameTemplate = nameTemplate;
    settings.distinctNames = distinct;
    settings.shrinkOnly = true;
    settings.sizeRule = longEdge ? SizeRule::LongEdge : SizeRule::Box;
    for (int size : sizes)
        settings.sizes << ResultSize{longEdge ? 0 : size, longEdge ? 0 : size, double(size)};
    const QList<BatchSettings> sized = sizeSettings(settings);
    const QList<OutputFormat> formats = resultFormats(settings);
    QList<ResizePlan> plans;
    for (const BatchSettings &size : sized)
        plans << batchPlan(QSize(100, 80), size);
    // The output folder is given the guard's address, so the guard is declared first and outlives
    // it.
    const SourceGuard guard(sourcePaths(entries));
    const OutputFolder output(settings.directory, &guard);
    ResultNaming naming(entries, settings, sized, formats, output);

    // The first photo's outcomes are dropped: the call is there to take its names, without which
    // the "same" rows would find no clash.
    naming.name(0, plans);
    const std::vector<ResultOutcome> results = naming.name(1, plans);
    // A mismatch ends the test here, which keeps the indexes below within results.
    QCOMPARE(int(results.size()), failures.size());
    for (int r = 0; r < failures.size(); ++r) {
        QCOMPARE(results[r].failure, QString(failures.at(r)).replace("%1", entries.at(0).path));
        QCOMPARE(results[r].sameAs, sameAs.at(r));
        QCOMPARE(QFileInfo(results[r].output).absolutePath(), settings.directory);
    }
}

void TestResultNaming::decisions_data() {
    QTest::addColumn<QList<int>>("refused");  // results with a failure
    QTest::addColumn<QList<int>>("existing"); // results whose file is there
    QTest::addColumn<QList<int>>("busy");     // results whose name a write is on its way to
    QTest::addColumn<bool>("replace");        // every answer
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QList<int>>("approved");
    QTest::addColumn<QList<int>>("declined");

    QTest::newRow("new files") << QList<int>{} << QList<int>{} << QList<int>{} << false << "D"
                               << QList<int>{0, 1, 2} << QList<int>{};
    QTest::newRow("refused passed over") << QList<int>{0, 2} << QList<int>{} << QList<int>{}
                                         << false << "D" << QList<int>{1} << QList<int>{};
    // Result 0 is approved before the wait at 1 stops the pass, and 2 is not reached.
    QTest::newRow("waits for a write") << QList<int>{} << QList<int>{} << QList<int>{1} << false
                                       << "W" << QList<int>{0} << QList<int>{};
    QTest::newRow("existing, replaced") << QList<int>{} << QList<int>{0, 2} << QList<int>{} << true
                                        << "AAD" << QList<int>{0, 1, 2} << QList<int>{};
    QTest::newRow("existing, kept") << QList<int>{} << QList<int>{1} << QList<int>{} << false
                                    << "AD" << QList<int>{0, 2} << QList<int>{1};
}

void TestResultNaming::decisions() {
    QFETCH(QList<int>, refused);
    QFETCH(QList<int>, existing);
    QFETCH(QList<int>, busy);
    QFETCH(bool, replace);
    QFETCH(QString, steps);
    QFETCH(QList<int>, approved);
    QFETCH(QList<int>, declined);

    QTemporaryDir out;
    QVERIFY(out.isValid());
    std::vector<ResultOutcome> results(3);
    QHash<QString, int> writing;
    for (int r = 0; r < 3; ++r) {
        results[r].output = results[r].outputKey = out.filePath(QString("r%1.jpg").arg(r));
        if (refused.contains(r))
            results[r].failure = "refused";
        if (existing.contains(r))
            QVERIFY(fixtures::writeBytes(results[r].output, "kept"));
        if (busy.contains(r))
            writing.insert(results[r].outputKey, 1);
    }
    const OutputFolder folder(out.path());
    OverwriteDecision decision;
    QString taken;
    for (OverwriteDecision::Step step = OverwriteDecision::Ask; step == OverwriteDecision::Ask;) {
        step = decision.next(results, writing, folder);
        // The step's number picks its letter, so this relies on Ask being 1, between the waiting
        // step at 0 and the final one at 2. Two questions and then the end read "AAD".
        taken += QString("WAD").at(step);
        if (step == OverwriteDecision::Ask) {
            QVERIFY(existing.contains(decision.asked()) && decision.asking());
            decision.answer(replace, results);
        }
    }
    QCOMPARE(taken, steps);
    QCOMPARE(decision.approved(), approved);
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(results[r].declined, declined.contains(r));
        // An approved result with no file in its way is not marked as replacing: with 0 and 2
        // existing and replaced, 1 stays unmarked.
        QCOMPARE(results[r].replacing, replace && existing.contains(r));
    }
}

QTEST_GUILESS_MAIN(TestResultNaming)
#include "tst_resultnaming.moc"
