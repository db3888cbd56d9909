/*
 * Tests the life of a Photo: which steps it accepts in which state, when the file bytes it keeps
 * are given back to the KeptShare that counts them, and that a batch or an adding run leaves none
 * behind. The first two parts drive the photo directly with a ready-made probe. The last reads
 * real files with probeFile, hands the photos to a BatchPipeline or an AddPipeline together with
 * the walk's share, and checks that share after the run. initTestCase writes the files and fills
 * paths, which the later tests draw on.
 */
#include "addpipeline.h"
#include "batchpipeline.h"
#include "enginefixtures.h"
#include "enginetestmain.h"
#include "keptshare.h"
#include "photo.h"
#include "pipelineruns.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace engine;

namespace {

// A ready-made probe result, so that setProbe can be called without a file being read.
const PhotoProbe probed{true, FileStamp{10, {}}, SourceHeader(), nullptr};

// One step of a photo's way, by name; its return.
bool takeStep(Photo &photo, const QString &step) {
    if (step == "probe")
        return photo.setProbe(probed);
    if (step == "plan")
        return photo.setPlan(PhotoPlan());
    if (step == "decode")
        return photo.setDecoded();
    if (step == "write")
        return photo.setWritten();
    // Reached by "fail" but also by a name not listed above, so a misspelt step in the data would
    // fail the photo rather than be noticed here.
    return photo.setFailed(QStringLiteral("the file ends early"));
}

} // namespace

// A photo on its way: the steps it takes, the bytes it keeps for its decode
// and lets go of, and nothing kept once a run has ended.
class TestPhoto : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void steps_data();
    void steps();
    void bytesLetGo_data();
    void bytesLetGo();
    void nothingKeptAfterARun_data();
    void nothingKeptAfterARun();

  private:
    QList<PhotoPtr> walked(const std::shared_ptr<KeptShare> &share) const;
    int addAll(const QList<PhotoPtr> &photos, const std::shared_ptr<KeptShare> &share,
               bool cancelled) const;
    BatchReport batchOf(const QList<PhotoPtr> &photos, const std::shared_ptr<KeptShare> &share,
                        bool cancelled) const;

    QTemporaryDir dir;
    QStringList paths;
};

void TestPhoto::initTestCase() {
    QVERIFY(dir.isValid());
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg"}) {
        paths << dir.filePath(name);
        QVERIFY(fixtures::writeJpeg(paths.last(), fixtures::marked(QSize(160, 120))));
    }
}

void TestPhoto::steps_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<bool>>("taken"); // each step's
    QTest::addColumn<PhotoState>("state");
    QTest::newRow("the whole way") << QStringList{"probe", "plan", "decode", "write"}
                                   << QList<bool>{true, true, true, true} << PhotoState::Written;
    QTest::newRow("probed again, as a file changed since")
        << QStringList{"probe", "probe"} << QList<bool>{true, true} << PhotoState::Probed;
    QTest::newRow("failed while planned") << QStringList{"probe", "plan", "fail"}
                                          << QList<bool>{true, true, true} << PhotoState::Failed;
    QTest::newRow("no plan before a probe")
        << QStringList{"plan", "decode"} << QList<bool>{false, false} << PhotoState::Listed;
    // A refused step leaves the state alone: decode is turned down without a plan, write without a
    // decode, and the photo is still Probed.
    QTest::newRow("no decode before a plan")
        << QStringList{"probe", "decode", "write"} << QList<bool>{true, false, false}
        << PhotoState::Probed;
    QTest::newRow("no probe again once planned")
        << QStringList{"probe", "plan", "probe"} << QList<bool>{true, true, false}
        << PhotoState::Planned;
    // Even "fail" is refused after the end, so a photo once written cannot turn into a failed one.
    QTest::newRow("written is an end")
        << QStringList{"probe", "plan", "decode", "write", "fail", "probe"}
        << QList<bool>{true, true, true, true, false, false} << PhotoState::Written;
    QTest::newRow("failed is an end") << QStringList{"fail", "probe", "fail"}
                                      << QList<bool>{true, false, false} << PhotoState::Failed;
}

void TestPhoto::steps() {
    QFETCH(QStringList, steps);
    QFETCH(QList<bool>, taken);
    QFETCH(PhotoState, state);
    Photo photo(QStringLiteral("IMG_0001.jpg"));
    QCOMPARE(photo.state(), PhotoState::Listed);
    QList<bool> took;
    for (const QString &step : steps)
        took << takeStep(photo, step);
    QCOMPARE(took, taken);
    QCOMPARE(photo.state(), state);
    // A failure text exists exactly when the state is Failed; a refused "fail" after Written must
    // not leave one either.
    QCOMPARE(photo.failure().isEmpty(), state != PhotoState::Failed);
}

// The bytes a photo keeps count in its share until its decode takes them or
// it is done, whichever way; a file over a quarter of the share is not kept.
void TestPhoto::bytesLetGo_data() {
    QTest::addColumn<QString>("end");
    QTest::newRow("taken by its decode") << "take";
    QTest::newRow("decoded") << "decode";
    QTest::newRow("failed") << "fail";
    QTest::newRow("gone") << "destroy";
}

void TestPhoto::bytesLetGo() {
    QFETCH(QString, end);
    // A quarter of 4096 is 1024, so 1025 bytes are refused and 1024 kept. The count of 1024 then
    // shows that the refused bytes were not added.
    const auto share = std::make_shared<KeptShare>(4096);
    auto photo = std::make_unique<Photo>(paths.first());
    QVERIFY(!photo->keep(QByteArray(1025, 'x'), share));
    QVERIFY(photo->keep(QByteArray(1024, 'x'), share));
    QCOMPARE(share->kept(), 1024);
    // setDecoded is accepted only once the photo is planned, so the "decode" row needs both steps
    // first.
    QVERIFY(photo->setProbe(probed) && photo->setPlan(PhotoPlan()));
    // What takeBytes returns is a temporary, gone at the end of the statement, so the share is
    // checked after both the photo and the taker have let go.
    if (end == "take")
        QCOMPARE(photo->takeBytes()->bytes().size(), 1024);
    else if (end == "destroy")
        photo.reset();
    else
        QVERIFY(takeStep(*photo, end));
    QCOMPARE(share->kept(), 0);
    // After "destroy" the pointer is null and there is no photo left to ask.
    QVERIFY(!photo || photo->keptBytes().isNull());
}

// Photos read whole by a folder walk, their bytes kept in share.
QList<PhotoPtr> TestPhoto::walked(const std::shared_ptr<KeptShare> &share) const {
    QList<PhotoPtr> photos;
    for (const QString &path : paths) {
        photos << std::make_shared<Photo>(path);
        photos.last()->probeFile(share);
    }
    return photos;
}

// Whether a run ends or is cancelled, the photos it was given keep nothing:
// the window that ran it may stay open for hours.
void TestPhoto::nothingKeptAfterARun_data() {
    QTest::addColumn<bool>("adding");
    QTest::addColumn<bool>("cancelled"); // at the first photo
    QTest::newRow("a batch to its end") << false << false;
    QTest::newRow("a batch cancelled") << false << true;
    QTest::newRow("an adding to its end") << true << false;
    QTest::newRow("an adding cancelled") << true << true;
}

void TestPhoto::nothingKeptAfterARun() {
    QFETCH(bool, adding);
    QFETCH(bool, cancelled);
    const auto share = std::make_shared<KeptShare>();
    const QList<PhotoPtr> photos = walked(share);
    // Without bytes kept at the start, a share of 0 after the run would prove nothing.
    QVERIFY(share->kept() > 0);
    // A cancel at the first path leaves no row added, hence 0 instead of 3; the batch is asked for
    // its cancelled flag instead.
    if (adding)
        QCOMPARE(addAll(photos, share, cancelled), cancelled ? 0 : int(paths.size()));
    else
        QCOMPARE(batchOf(photos, share, cancelled).cancelled, cancelled);
    QCOMPARE(share->kept(), 0);
    for (const PhotoPtr &photo : photos) {
        QVERIFY(photo->keptBytes().isNull());
        // Only the batch run to its end has to have written each photo; the other three rows are
        // checked for bytes alone.
        QVERIFY(adding || cancelled || photo->state() == PhotoState::Written);
    }
}

// The rows added, cancelled as the first is taken when asked.
int TestPhoto::addAll(const QList<PhotoPtr> &photos, const std::shared_ptr<KeptShare> &share,
                      bool cancelled) const {
    // Keyed by path, the same strings the pipeline is built from, so that a path can be matched to
    // the photo already holding its bytes.
    WalkedPhotos walk{share, {}};
    for (const PhotoPtr &photo : photos)
        walk.photos.insert(photo->path(), photo);
    AddPipeline adding(paths);
    adding.setWalked(walk);
    // The pipeline is captured by reference, which holds because it is also the sender: its
    // destruction ends the connection.
    QObject::connect(&adding, &AddPipeline::pathStarting, [&adding, cancelled] {
        if (cancelled)
            adding.cancel();
    });
    return pipelineruns::runToEnd(adding);
}

BatchReport TestPhoto::batchOf(const QList<PhotoPtr> &photos,
                               const std::shared_ptr<KeptShare> &share, bool cancelled) const {
    QList<BatchEntry> entries;
    for (const PhotoPtr &photo : photos)
        entries << BatchEntry(photo);
    BatchSettings settings;
    settings.width = settings.height = 40;
    // Named after the data row, so that the two batch rows write apart from each other and from
    // the sources, whose names the template repeats.
    settings.directory = dir.filePath(QTest::currentDataTag());
    settings.nameTemplate = QStringLiteral("%filename%");
    QDir().mkpath(settings.directory);
    BatchPipeline batch(entries, settings);
    batch.setKeptShare(share);
    // With one job, the cancel at the first entry does not depend on how parallel jobs interleave.
    batch.setJobs(1);
    QObject::connect(&batch, &BatchPipeline::entryStarting, [&batch, cancelled] {
        if (cancelled)
            batch.cancel();
    });
    return pipelineruns::runToEnd(batch);
}

ENGINE_GUILESS_TEST_MAIN(TestPhoto)
#include "tst_photo.moc"
