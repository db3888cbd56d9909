#include "batchpipeline.h"
#include "enginefixtures.h"
#include "enginetestmain.h"
#include "pipelineruns.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace engine;

namespace {

using fixtures::contentOf;

QColor colourOf(int index) {
    return QColor::fromHsv(index * 90 % 360, 255, 255);
}

// Photos told apart by colour, each saved in the format its suffix names.
QList<BatchEntry> writePhotos(const QString &dir, const QStringList &names) {
    QList<BatchEntry> entries;
    for (int i = 0; i < names.size(); ++i) {
        const QString path = dir + '/' + names.at(i);
        QDir().mkpath(QFileInfo(path).path());
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(colourOf(i));
        image.save(path);
        entries << BatchEntry(path);
    }
    return entries;
}

BatchSettings settingsFor(const QString &directory, const QString &nameTemplate) {
    BatchSettings settings;
    settings.width = settings.height = 20;
    settings.directory = directory;
    settings.nameTemplate = nameTemplate;
    return settings;
}

bool hasColour(const QString &path, int index) {
    const QImage image(path);
    QImage reference(image.size(), QImage::Format_RGB32);
    reference.fill(colourOf(index));
    return !image.isNull() && fixtures::sameContent(image, reference);
}

// What is done to the output folder while the question about a result is open.
enum class Swap { None, FolderForLinkToPhotos, NameForHardLinkToPhoto };

bool changeFolder(Swap what, const QString &root) {
    const QByteArray out = QFile::encodeName(root + "/out");
    switch (what) {
    case Swap::None:
        return true;
    case Swap::FolderForLinkToPhotos:
        return ::rename(out, out + ".moved") == 0 && ::symlink("photos", out) == 0;
    case Swap::NameForHardLinkToPhoto:
        return ::unlink(out + "/IMG.jpg") == 0 &&
               ::link(QFile::encodeName(root + "/photos/IMG.jpg"), out + "/IMG.jpg") == 0;
    }
    return false;
}

} // namespace

class TestResultPlacing : public QObject {
    Q_OBJECT

  private slots:
    void swappedFolder_data();
    void swappedFolder();
    void swappedBetweenPhotos();
    void photosOfOneName_data();
    void photosOfOneName();
};

// The result named like its photo, in an output folder that holds a file of
// that name already: while the question is open the folder is changed, and
// the answer lets the result replace that file. The photo stays as it was.
void TestResultPlacing::swappedFolder_data() {
    QTest::addColumn<Swap>("swap");
    QTest::addColumn<QString>("landed"); // empty: refused
    QTest::newRow("nothing changed") << Swap::None << "out/IMG.jpg";
    QTest::newRow("folder swapped for a link to the photos")
        << Swap::FolderForLinkToPhotos << "out.moved/IMG.jpg";
    QTest::newRow("file swapped for a hard link to the photo")
        << Swap::NameForHardLinkToPhoto << "";
}

void TestResultPlacing::swappedFolder() {
    QFETCH(Swap, swap);
    QFETCH(QString, landed);
    QTemporaryDir dir;
    const QList<BatchEntry> entries = writePhotos(dir.path(), {"photos/IMG.jpg"});
    const QByteArray photo = contentOf(entries.first().path);
    QVERIFY(QDir(dir.path()).mkdir("out"));
    QVERIFY(fixtures::writeBytes(dir.filePath("out/IMG.jpg"), "earlier"));
    BatchPipeline pipeline(entries, settingsFor(dir.filePath("out"), "%filename%"));
    bool swapped = false;
    const BatchReport report = pipelineruns::runToEnd(pipeline, [&](const QString &) {
        swapped = changeFolder(swap, dir.path());
        return true;
    });
    QVERIFY(swapped);
    QCOMPARE(contentOf(entries.first().path), photo);
    QCOMPARE(QDir(dir.filePath("photos")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"IMG.jpg"});
    QCOMPARE(report.written, int(!landed.isEmpty()));
    if (!landed.isEmpty()) {
        QVERIFY(hasColour(dir.filePath(landed), 0));
        return;
    }
    QCOMPARE(report.failures.size(), 1);
    QCOMPARE(report.failures.first().reason, QString("would replace a source"));
    QCOMPARE(report.failures.first().output, dir.filePath("out/IMG.jpg"));
}

// Results named like their photos: the folder swapped for a link to the photos
// as the second photo starts, the first result perhaps still on its way. Both
// go into the folder opened, neither over its photo.
void TestResultPlacing::swappedBetweenPhotos() {
    QTemporaryDir dir;
    const QList<BatchEntry> entries = writePhotos(dir.path(), {"photos/A.jpg", "photos/B.jpg"});
    const QByteArray first = contentOf(entries.at(0).path), second = contentOf(entries.at(1).path);
    QVERIFY(QDir(dir.path()).mkdir("out"));
    BatchPipeline pipeline(entries, settingsFor(dir.filePath("out"), "%filename%"));
    pipeline.setJobs(1);
    bool swapped = false;
    connect(&pipeline, &BatchPipeline::entryStarting, [&](int index) {
        if (index == 1)
            swapped = changeFolder(Swap::FolderForLinkToPhotos, dir.path());
    });
    const BatchReport report = pipelineruns::runToEnd(pipeline);
    QVERIFY(swapped);
    QCOMPARE(report.written, 2);
    QCOMPARE(contentOf(entries.at(0).path), first);
    QCOMPARE(contentOf(entries.at(1).path), second);
    QCOMPARE(QDir(dir.filePath("out.moved")).entryList(QDir::Files),
             (QStringList{"A.jpg", "B.jpg"}));
    QVERIFY(hasColour(dir.filePath("out.moved/A.jpg"), 0));
    QVERIFY(hasColour(dir.filePath("out.moved/B.jpg"), 1));
}

// Results of two photos that come to one name: the window asks about the
// later, as about any file there; with distinct names asked for, it is
// refused, naming the photo whose result has the name, and the first stays.
void TestResultPlacing::photosOfOneName_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("nameTemplate");
    QTest::addColumn<bool>("distinct");
    QTest::addColumn<QString>("result");
    QTest::newRow("PNG and JPEG of one name")
        << QStringList{"IMG.png", "IMG.jpg"} << "%filename%_%width%" << true << "IMG_20.jpg";
    QTest::newRow("one name in two folders")
        << QStringList{"a/IMG.jpg", "b/IMG.jpg"} << "%filename%" << true << "IMG.jpg";
    QTest::newRow("empty template") << QStringList{"a.jpg", "b.jpg"} << "" << true << ".jpg";
    QTest::newRow("window: asked")
        << QStringList{"a/IMG.jpg", "b/IMG.jpg"} << "%filename%" << false << "IMG.jpg";
}

void TestResultPlacing::photosOfOneName() {
    QFETCH(QStringList, names);
    QFETCH(QString, nameTemplate);
    QFETCH(bool, distinct);
    QFETCH(QString, result);
    QTemporaryDir dir;
    const QList<BatchEntry> entries = writePhotos(dir.path(), names);
    QVERIFY(QDir(dir.path()).mkdir("out"));
    BatchSettings settings = settingsFor(dir.filePath("out"), nameTemplate);
    settings.distinctNames = distinct;
    BatchPipeline pipeline(entries, settings);
    QStringList asked;
    const BatchReport report = pipelineruns::runToEnd(pipeline, [&](const QString &path) {
        asked << path;
        return false;
    });
    const QString output = dir.filePath("out/" + result);
    QCOMPARE(report.written, 1);
    QVERIFY(hasColour(output, 0));
    QCOMPARE(QDir(dir.filePath("out")).entryList(QDir::Files | QDir::Hidden), QStringList{result});
    QCOMPARE(asked, distinct ? QStringList() : QStringList{output});
    QCOMPARE(report.declined, int(!distinct));
    QCOMPARE(report.failures.size(), int(distinct));
    if (distinct)
        QCOMPARE(report.failures.first().reason,
                 QString("the result of %1 has this name").arg(entries.first().path));
}

ENGINE_GUILESS_TEST_MAIN(TestResultPlacing)
#include "tst_resultplacing.moc"
