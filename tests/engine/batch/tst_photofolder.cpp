#include "enginefixtures.h"
#include "enginetestmain.h"
#include "photofolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace engine;

// The walk through a folder that adding a folder and resizer-cli -r share.
class TestPhotoFolder : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void walkFindsPhotosInPathOrder();
    void expandKeepsTheGivenOrder();

  private:
    void photo(const QString &relative);
    QString at(const QString &relative) const { return QDir(dir.path()).filePath(relative); }

    QTemporaryDir dir;
};

void TestPhotoFolder::photo(const QString &relative) {
    QVERIFY(QDir(dir.path()).mkpath(QFileInfo(relative).path()));
    QVERIFY(fixtures::writeJpeg(at(relative), fixtures::marked(QSize(40, 30))));
}

// tree/ with photos at three depths, names that sort differently by whole path
// ("a b" before "a/" by characters) and by case, things that are no photo, a
// hidden folder, a link back up (a loop), a link to another folder and a link
// to a photo.
void TestPhotoFolder::initTestCase() {
    QVERIFY(dir.isValid());
    for (const char *name : {"tree/b.jpg", "tree/a/z.jpg", "tree/a/deep/x.jpeg", "tree/a b/y.jpg",
                             "tree/B.jpg", "tree/.hidden/h.jpg", "tree/c.JPG", "tree/.dot.jpg",
                             "tree/no-extension", "elsewhere/e.jpg"})
        photo(QString::fromLatin1(name));
    QVERIFY(fixtures::writeBytes(at("tree/notes.txt"), "not a photo"));
    QVERIFY(fixtures::writeBytes(at("tree/empty.jpg"), QByteArray()));
    QVERIFY(fixtures::marked(QSize(8, 8)).save(at("tree/a/bmp.jpg"), "BMP"));
    QVERIFY(fixtures::marked(QSize(8, 8)).save(at("tree/a/logo.png"), "PNG"));
    QVERIFY(QFile::copy(TEST_DATA_DIR "/heic/rotated.heic", at("tree/a/phone.HEIC")));
    QVERIFY(QFile::link(at("tree"), at("tree/a/loop")));
    QVERIFY(QFile::link(at("elsewhere"), at("tree/linked")));
    QVERIFY(QFile::link(at("elsewhere/e.jpg"), at("tree/photo-link.jpg")));
}

void TestPhotoFolder::walkFindsPhotosInPathOrder() {
    const QString tree = at("tree");
    QStringList expected;
    for (const char *name :
         {".dot.jpg", "B.jpg", "a/deep/x.jpeg", "a/logo.png", "a/phone.HEIC", "a/z.jpg",
          "a b/y.jpg", "b.jpg", "c.JPG", "no-extension", "photo-link.jpg"})
        expected << tree + '/' + QString::fromLatin1(name);
    QCOMPARE(photosInFolder(tree), expected);
    // A trailing separator, as a dropped folder may carry, gives the same paths.
    QCOMPARE(photosInFolder(tree + '/'), expected);
    QCOMPARE(photosInFolder(at("missing")), QStringList());
    QCOMPARE(photosInFolder(at("tree/b.jpg")), QStringList());
}

void TestPhotoFolder::expandKeepsTheGivenOrder() {
    const QStringList given{at("tree/b.jpg"), at("elsewhere"), at("tree/notes.txt"),
                            QString(),        at("missing"),   at("tree/a/deep")};
    const QStringList expected{at("tree/b.jpg"), at("elsewhere/e.jpg"), at("tree/notes.txt"),
                               QString(),        at("missing"),         at("tree/a/deep/x.jpeg")};
    QCOMPARE(expandFolders(given), expected);
}

ENGINE_GUILESS_TEST_MAIN(TestPhotoFolder)
#include "tst_photofolder.moc"
