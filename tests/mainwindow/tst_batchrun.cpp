/*
 * Runs engine::BatchPipeline on photos in temporary folders and checks the report, the files left
 * on disk and the questions asked on the way. Most tests go through runWith, which hands the
 * overwrite questions to a ScriptedQuestion and returns the report once the run has ended; the
 * cancel test drives its pipeline directly. Each test makes its own folder, but the number behind
 * %count% outlives a run, so the counter test compares with a reading taken just before.
 */
#include "batchpipeline.h"
#include "enginefixtures.h"
#include "enginetestmain.h"
#include "gainmapfixture.h"
#include "naming.h"
#include "pipelineruns.h"
#include "tcfileexists.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

using engine::BatchEntry;
using engine::BatchReport;
using engine::BatchSettings;

// Lets a QVariant carry the enum, which the "damage" test column needs; it has to stand at global
// scope, before addColumn and QFETCH use the type.
Q_DECLARE_METATYPE(gainmapfixture::Damage)

namespace {

// The overwrite question with scripted answers instead of a message box.
class ScriptedQuestion : public TcFileExists {
  public:
    // Only ask() is scripted. What an answer means for later files, as with YesToAll, is left to
    // TcFileExists, so these tests cover that logic too.
    explicit ScriptedQuestion(const QList<int> &answers)
        : TcFileExists(nullptr), answers(answers) {}
    QStringList asked;

  protected:
    // The question is recorded before it is answered, and an empty script says No. One question
    // too many thus keeps the file in place and shows up in the size of asked.
    int ask(const QString &fileName) override {
        asked << fileName;
        return answers.isEmpty() ? int(QMessageBox::No) : answers.takeFirst();
    }

  private:
    QList<int> answers;
};

// The box is 150 x 150 with the whole picture kept, so the 300 x 200 photos used in most tests
// come out as 150 x 100.
BatchSettings settingsFor(const QString &directory, const QString &nameTemplate) {
    BatchSettings settings;
    settings.width = 150;
    settings.height = 150;
    settings.keepAspect = true;
    settings.cutMethod = engine::CutMethod::Without;
    settings.directory = directory;
    settings.nameTemplate = nameTemplate;
    settings.quality = 90;
    return settings;
}

QList<BatchEntry> entriesFor(const QStringList &paths) {
    QList<BatchEntry> entries;
    for (const QString &path : paths)
        entries << BatchEntry{path, QString()};
    return entries;
}

// The pipeline is new for each call, while the question object belongs to the caller and is held
// by plain pointer, so it must live until this returns.
BatchReport runWith(const QStringList &paths, const BatchSettings &settings,
                    TcFileExists *question) {
    engine::BatchPipeline run(entriesFor(paths), settings);
    return pipelineruns::runToEnd(
        run, [question](const QString &path) { return question->confirmWrite(path); });
}

using fixtures::contentOf;

// Asking for a name with %count% takes a number itself. If this returns 7, the next loaded source
// gets 8, so call it once before a run; a further call in between would shift the expected names.
int currentCount() {
    return QFileInfo(engine::outputFileName("d", "%count%", "x", 1, 1, QString()))
        .baseName()
        .toInt();
}

} // namespace

class TestBatchRun : public QObject {
    Q_OBJECT

  private slots:
    void overwriteAnswers_data();
    void overwriteAnswers();
    void sourcesNeverReplaced_data();
    void sourcesNeverReplaced();
    void cancelAtThirdOfFive();
    void counterOnlyForLoadedSources();
    void problemsReported_data();
    void problemsReported();
    void resultsUpright();
    void keepsPhotoDate_data();
    void keepsPhotoDate();
    void gainMapCarried_data();
    void gainMapCarried();
};

void TestBatchRun::overwriteAnswers_data() {
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("replaced"); // per file: 1 written, 0 kept

    using B = QMessageBox;
    // Without a file in the way nothing is asked, so an empty script still lets all three through.
    QTest::newRow("no file there") << false << QList<int>{} << 0 << "111";
    QTest::newRow("yes each") << true << QList<int>{B::Yes, B::Yes, B::Yes} << 3 << "111";
    QTest::newRow("yes to all") << true << QList<int>{B::YesToAll} << 1 << "111";
    QTest::newRow("no each") << true << QList<int>{B::No, B::No, B::No} << 3 << "000";
    QTest::newRow("no to all") << true << QList<int>{B::NoToAll} << 1 << "000";
    // The Yes covers a.jpg alone; the second answer keeps b.jpg and also settles c.jpg without a
    // third question, hence 2 questions and "100".
    QTest::newRow("yes, then no to all") << true << QList<int>{B::Yes, B::NoToAll} << 2 << "100";
    QTest::newRow("no, then yes to all") << true << QList<int>{B::No, B::YesToAll} << 2 << "011";
    // Closing the box without a choice keeps that one file and decides nothing for the rest: the
    // Yes in the middle still writes b.jpg, and the third question still comes.
    QTest::newRow("box closed") << true << QList<int>{B::NoButton, B::Yes, B::Escape} << 3 << "010";
}

void TestBatchRun::overwriteAnswers() {
    QFETCH(bool, existing);
    QFETCH(QList<int>, answers);
    QFETCH(int, questions);
    QFETCH(QString, replaced);

    QTemporaryDir dir;
    QDir(dir.path()).mkdir("out");
    QStringList sources;
    for (const QString name : {"a", "b", "c"}) {
        sources << dir.filePath(name + ".jpg");
        QVERIFY(fixtures::writeJpeg(sources.last(), fixtures::marked(QSize(300, 200))));
        if (existing)
            QVERIFY(fixtures::writeBytes(dir.filePath("out/" + name + ".jpg"), "old"));
    }
    ScriptedQuestion question(answers);
    const BatchReport report =
        runWith(sources, settingsFor(dir.filePath("out"), "%filename%"), &question);
    QCOMPARE(question.asked.size(), questions);
    QCOMPARE(report.written, int(replaced.count('1')));
    QCOMPARE(report.declined, int(replaced.count('0')));
    // A declined file is the user's choice and not a problem, so even a run that writes nothing
    // has an empty summary.
    QVERIFY(!report.hasProblems());
    QVERIFY(report.summary().isEmpty());
    for (int i = 0; i < 3; ++i) {
        const QImage result(dir.filePath(QString("out/%1.jpg").arg(QChar(u'a' + i))));
        // The three bytes "old" are no image, so a kept file loads as a null QImage whose size
        // differs from 150 x 100. The size alone therefore tells a written file from a kept one.
        QCOMPARE(result.size() == QSize(150, 100), replaced[i] == '1');
    }
    // A new run forgets the answers of the last one.
    if (questions > 0) {
        // By now all three results exist, written or kept, so every entry would need an answer.
        // One question shows that no earlier "to all" is still in force and that this NoToAll
        // covers the other two.
        ScriptedQuestion again({QMessageBox::NoToAll});
        runWith(sources, settingsFor(dir.filePath("out"), "%filename%"), &again);
        QCOMPARE(again.asked.size(), 1);
    }
}

void TestBatchRun::sourcesNeverReplaced_data() {
    QTest::addColumn<QString>("route"); // how a result path reaches a source
    QTest::addColumn<QString>("nameTemplate");
    QTest::addColumn<int>("written");

    QTest::newRow("same path") << "same"
                               << "%filename%" << 0;
    QTest::newRow("symbolic link") << "symbolic"
                                   << "%filename%" << 0;
    QTest::newRow("hard link") << "hard"
                               << "%filename%" << 0;
    // The first result would be the second source, before that one is read.
    QTest::newRow("later source") << "same"
                                  << "%filename%_%width%x%height%" << 1;
}

void TestBatchRun::sourcesNeverReplaced() {
    QFETCH(QString, route);
    QFETCH(QString, nameTemplate);
    QFETCH(int, written);

    QTemporaryDir dir;
    QDir(dir.path()).mkdir("out");
    // The expected count also picks the second name. For "later source", a.jpg gives
    // a_150x150.jpg, which is the second source and is refused; that source itself gives
    // a_150x150_150x150.jpg, which is free, so one file is written. The name takes the size of the
    // box, not the 150 x 100 of the picture.
    const QStringList names{"a.jpg", written ? "a_150x150.jpg" : "b.jpg"};
    QStringList sources;
    QList<QByteArray> originals;
    for (const QString &name : names) {
        sources << dir.filePath(name);
        QVERIFY(fixtures::writeJpeg(sources.last(), fixtures::marked(QSize(300, 200))));
        originals << contentOf(sources.last());
    }
    QString directory = dir.path();
    // On the "same" route results go into the sources' own folder. Otherwise out/ gets a link
    // under each result's name, so the result path differs from the source path but reaches the
    // same file.
    if (route != "same") {
        directory = dir.filePath("out");
        for (const QString &name : names) {
            const QByteArray from = QFile::encodeName(dir.filePath(name));
            const QByteArray to = QFile::encodeName(dir.filePath("out/" + name));
            QCOMPARE(route == "hard" ? ::link(from, to) : ::symlink(from, to), 0);
        }
    }
    // The script would agree to everything, and still must not be asked: a source is refused
    // before the user has a say, so no answer can allow its loss.
    ScriptedQuestion question({QMessageBox::YesToAll});
    const BatchReport report = runWith(sources, settingsFor(directory, nameTemplate), &question);
    QVERIFY(question.asked.isEmpty());
    QCOMPARE(report.written, written);
    QCOMPARE(report.failures.size(), 2 - written);
    QCOMPARE(report.failures[0].source, sources[0]);
    QCOMPARE(report.failures[0].reason, QString("would replace a source"));
    // Comparing bytes rather than pictures also catches a source that was encoded again with the
    // same content.
    for (int i = 0; i < sources.size(); ++i)
        QCOMPARE(contentOf(sources[i]), originals[i]);
    QVERIFY(report.summary().contains("would replace a source"));
}

void TestBatchRun::cancelAtThirdOfFive() {
    QTemporaryDir dir;
    QStringList sources;
    for (int i = 1; i <= 5; ++i) {
        sources << dir.filePath(QString("p%1.jpg").arg(i));
        QVERIFY(fixtures::writeJpeg(sources.last(), fixtures::marked(QSize(300, 200))));
    }
    QDir(dir.path()).mkdir("out");
    engine::BatchPipeline run(entriesFor(sources), settingsFor(dir.filePath("out"), "%filename%"));
    QList<int> seen;
    // With no context object the lambda is called directly, so cancel() takes effect before the
    // signal returns.
    QObject::connect(&run, &engine::BatchPipeline::entryStarting, [&](int index, int count) {
        seen << index;
        // Indexes start at 0, so 0, 1 and 2 pass and the start of index 3 cancels. That entry is
        // announced but not processed, which is why seen has four items and the report counts
        // three. A wrong count would cancel at the first entry and fail the comparison.
        if (!(count == 5 && index < 3)) // Cancel pressed while the third is processed
            run.cancel();
    });
    const BatchReport report = pipelineruns::runToEnd(run);
    QCOMPARE(seen, (QList<int>{0, 1, 2, 3}));
    QVERIFY(report.cancelled);
    QCOMPARE(report.processed, 3);
    QCOMPARE(report.written, 3);
    // The full listing is compared, so a fourth result or a leftover partial file would fail here
    // as well.
    QCOMPARE(QDir(dir.filePath("out")).entryList(QDir::Files),
             (QStringList{"p1.jpg", "p2.jpg", "p3.jpg"}));
}

void TestBatchRun::counterOnlyForLoadedSources() {
    QTemporaryDir dir;
    const QString broken = dir.filePath("broken.jpg");
    const QString good = dir.filePath("good.jpg");
    QVERIFY(fixtures::writeBytes(broken, "not a picture"));
    QVERIFY(fixtures::writeJpeg(good, fixtures::marked(QSize(300, 200))));
    QDir(dir.path()).mkdir("out");

    const int next = currentCount() + 1;
    ScriptedQuestion question({});
    // The broken source comes first on purpose: had it used up a number, the good one would be
    // named next + 1 and the check below would not find its file.
    const BatchReport report =
        runWith({broken, good}, settingsFor(dir.filePath("out"), "%count%"), &question);
    QCOMPARE(report.written, 1);
    QVERIFY(QFile::exists(dir.filePath(QString("out/%1.jpg").arg(next))));
    // A second run goes on counting.
    runWith({good}, settingsFor(dir.filePath("out"), "%count%"), &question);
    QVERIFY(QFile::exists(dir.filePath(QString("out/%1.jpg").arg(next + 1))));
}

void TestBatchRun::problemsReported_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("written");

    QTest::newRow("missing source") << "missing"
                                    << "the file does not exist" << false;
    QTest::newRow("empty source") << "empty"
                                  << "the file is empty" << false;
    QTest::newRow("not a JPEG") << "text"
                                << "not a readable JPEG" << false;
    QTest::newRow("absurd size") << "absurd"
                                 << "the image is too large (60000 x 60000 pixels)" << false;
    // The one row whose source is faulty yet still gives a result, so it is expected among the
    // damaged and not among the failures.
    QTest::newRow("truncated") << "truncated"
                               << "the file ends early" << true;
    QTest::newRow("missing folder") << "no folder"
                                    << "the folder does not exist" << false;
    QTest::newRow("absurd target") << "target"
                                   << "the result would be too large" << false;
}

void TestBatchRun::problemsReported() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(bool, written);

    QTemporaryDir dir;
    const QString good = dir.filePath("good.jpg");
    const QString source = dir.filePath("source.jpg");
    QVERIFY(fixtures::writeJpeg(good, fixtures::marked(QSize(300, 200))));
    // "missing" writes no source at all, while "no folder" and "target" end in the last branch
    // with a sound photo, because their fault lies in the settings below.
    if (kind == "empty")
        QVERIFY(fixtures::writeBytes(source, QByteArray()));
    else if (kind == "text")
        QVERIFY(fixtures::writeBytes(source, "<html></html>"));
    else if (kind == "absurd")
        QVERIFY(fixtures::writeClaimingJpeg(source, QSize(60000, 60000)));
    else if (kind == "truncated")
        QVERIFY(fixtures::writeTruncatedJpeg(source, QSize(400, 300)));
    else if (kind != "missing")
        QVERIFY(fixtures::writeJpeg(source, fixtures::marked(QSize(300, 200))));
    QDir(dir.path()).mkdir("out");
    // The folder "gone" is never made, so every result of that run has nowhere to go.
    BatchSettings settings = settingsFor(dir.filePath(kind == "no folder" ? "gone" : "out"),
                                         "%filename%_%width%x%height%");
    if (kind == "target") {
        settings.width = settings.height = 40000;
        settings.keepAspect = false;
    }

    ScriptedQuestion question({});
    const BatchReport report = runWith({source, good}, settings, &question);
    const bool sourceFails = !written;
    // Folder and target size apply to the whole run, so these two kinds take the good photo down
    // with the source; the other kinds must leave it unharmed.
    const bool goodFails = kind == "no folder" || kind == "target";
    // For "text" this gives 0 + 1 written and 1 failure, for "truncated" 1 + 1 and none, for "no
    // folder" 0 + 0 and 2 failures.
    QCOMPARE(report.written, int(written) + int(!goodFails));
    QCOMPARE(report.failures.size(), int(sourceFails) + int(goodFails));
    // The source is first in the list of entries, so its problem is expected first even when the
    // good photo fails too.
    const QList<engine::BatchProblem> listed = written ? report.damaged : report.failures;
    QVERIFY(!listed.isEmpty());
    QCOMPARE(listed[0].source, source);
    QCOMPARE(listed[0].reason, reason);
    QCOMPARE(QFile::exists(dir.filePath("out/source_150x150.jpg")), written);
    const QString summary = report.summary();
    QVERIFY(summary.contains(QDir::toNativeSeparators(source) + ": " + reason));
    QVERIFY(summary.startsWith(QString("%1 of 2 file(s) written.").arg(report.written)));
}

void TestBatchRun::resultsUpright() {
    QTemporaryDir dir;
    QStringList sources;
    for (int tag = 1; tag <= 8; ++tag)
        sources << fixtures::orientationFixture(tag);
    ScriptedQuestion question({});
    BatchSettings settings = settingsFor(dir.path(), "%filename%");
    settings.width = 300;
    settings.height = 300;
    // The square box with a middle cut makes the crop depend on orientation: a photo cut before it
    // is turned, or turned the wrong way, would not match the reference.
    settings.cutMethod = engine::CutMethod::Middle;
    const BatchReport report = runWith(sources, settings, &question);
    QCOMPARE(report.written, 8);
    // The 1200 square that starts 300 from the left is the middle of an 1800 x 1200 picture.
    // Orientation 1 means upright, so this fixture can serve as the reference for all eight.
    const QImage reference = QImage(fixtures::orientationFixture(1)).copy(300, 0, 1200, 1200);
    for (int tag = 1; tag <= 8; ++tag) {
        // QImage does not apply an EXIF orientation when it loads a file by name, so the pixels
        // themselves have to be upright; a tag carried over would not pass.
        const QImage result(dir.filePath(QString("Landscape_%1.jpg").arg(tag)));
        QCOMPARE(result.size(), QSize(300, 300));
        QVERIFY2(fixtures::sameContent(result, reference), qPrintable(QString::number(tag)));
    }
}

void TestBatchRun::keepsPhotoDate_data() {
    QTest::addColumn<bool>("keepDate");
    QTest::addColumn<bool>("existing"); // a result already there is replaced
    QTest::newRow("kept") << true << false;
    QTest::newRow("kept, replacing a file") << true << true;
    QTest::newRow("not asked") << false << false;
}

void TestBatchRun::keepsPhotoDate() {
    QFETCH(bool, keepDate);
    QFETCH(bool, existing);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("out");
    const QStringList sources{dir.filePath("a.jpg"), dir.filePath("b.jpg")};
    // The 250 milliseconds in the first date catch a copy that is rounded to whole seconds.
    const QDateTime taken[] = {QDateTime(QDate(2009, 6, 14), QTime(17, 45, 2, 250)),
                               QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59))};
    for (int i = 0; i < 2; ++i) {
        QVERIFY(fixtures::writeJpeg(sources[i], fixtures::marked(QSize(300, 200))));
        QFile file(sources[i]);
        // setFileTime works only on an open file, and the date is set after the photo is written
        // because writing would move it to the present.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(taken[i], QFileDevice::FileModificationTime));
        if (existing)
            QVERIFY(fixtures::writeBytes(dir.filePath(QString("out/%1.jpg").arg(QChar(u'a' + i))),
                                         "old"));
    }
    ScriptedQuestion question({QMessageBox::YesToAll});
    BatchSettings settings = settingsFor(dir.filePath("out"), "%filename%");
    settings.keepDate = keepDate;
    // Two seconds of slack, since a file system may stamp times more coarsely than the clock read
    // here. The dates of the photos lie years before, so a kept date still fails the check for
    // "not asked".
    const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
    QCOMPARE(runWith(sources, settings, &question).written, 2);
    for (int i = 0; i < 2; ++i) {
        const QFileInfo result(dir.filePath(QString("out/%1.jpg").arg(QChar(u'a' + i))));
        // More than the three bytes of "old", so the file that was there has really been replaced.
        QVERIFY(result.size() > 3);
        const QDateTime modified = result.fileTime(QFileDevice::FileModificationTime);
        if (keepDate)
            QCOMPARE(modified, taken[i]);
        else
            QVERIFY(modified >= started);
    }
}

void TestBatchRun::gainMapCarried_data() {
    QTest::addColumn<gainmapfixture::Damage>("damage");
    QTest::addColumn<QString>("summary"); // empty: the run has nothing to say
    QTest::newRow("whole") << gainmapfixture::Damage::None << QString();
    QTest::newRow("damaged index")
        << gainmapfixture::Damage::OffsetPastEnd << "Written without some of their metadata (1):";
}

// The window's results of an HDR photo are the batch's: a JPEG result carries
// the gain map after its image, listed in its MPF index; one whose index is
// damaged is the plain photo, named in the final message.
void TestBatchRun::gainMapCarried() {
    QFETCH(gainmapfixture::Damage, damage);
    QFETCH(QString, summary);
    QTemporaryDir dir;
    const QString source = dir.filePath("hdr.jpg");
    QVERIFY(fixtures::writeBytes(source, gainmapfixture::ultraHdr(damage)));
    // The results go beside the source, so the size in the name is needed: "%filename%" alone
    // would name hdr.jpg itself and be refused.
    BatchSettings settings = settingsFor(dir.path(), "%filename%_%width%x%height%");
    settings.cutMethod = engine::CutMethod::Middle;
    ScriptedQuestion question({});
    const BatchReport report = runWith({source}, settings, &question);
    QCOMPARE(report.written, 1);
    const QByteArray result = contentOf(dir.filePath("hdr_150x150.jpg"));
    // The length is given because the text ends in a zero byte, which a plain C string would drop.
    // An empty expected summary marks the row whose gain map must survive.
    QCOMPARE(result.contains(QByteArray("MPF\0", 4)), summary.isEmpty());
    // These bytes open a JPEG stream: a start-of-image marker and the first byte of the next
    // marker. Two of them mean the photo and its gain map, one means the photo alone.
    QCOMPARE(result.count("\xFF\xD8\xFF"), summary.isEmpty() ? 2 : 1);
    if (summary.isEmpty()) {
        QVERIFY(report.summary().isEmpty());
        return;
    }
    // The heading must be followed directly by the path of the source, so the message ties the
    // lost metadata to the right photo.
    QVERIFY2(report.summary().contains(summary + "\n" + QDir::toNativeSeparators(source)),
             qPrintable(report.summary()));
    QVERIFY(report.summary().contains("the gain map (damaged)"));
}

ENGINE_TEST_MAIN(TestBatchRun)
#include "tst_batchrun.moc"
