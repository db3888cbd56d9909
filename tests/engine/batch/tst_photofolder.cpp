#include "enginefixtures.h"
#include "enginetestmain.h"
#include "photofolder.h"
#include "rawnames.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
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
    void unreadableNamedAsWhenGiven_data();
    void unreadableNamedAsWhenGiven();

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

// Files named as photos are listed even when they are none (a/bmp.jpg, empty.jpg).
void TestPhotoFolder::walkFindsPhotosInPathOrder() {
    const QString tree = at("tree");
    QStringList expected;
    for (const char *name :
         {".dot.jpg", "B.jpg", "a/bmp.jpg", "a/deep/x.jpeg", "a/logo.png", "a/phone.HEIC",
          "a/z.jpg", "a b/y.jpg", "b.jpg", "c.JPG", "empty.jpg", "no-extension", "photo-link.jpg"})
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

// A file the walk cannot read, made by its name's bytes, beside a photo it can:
// both listed, the other failing with the reason it gets when given by name.
void TestPhotoFolder::unreadableNamedAsWhenGiven_data() {
    fixtures::unreadableRows(fixtures::jpegBytes(fixtures::marked(QSize(16, 16))));
    QTest::newRow("an empty .tif")
        << QByteArray("empty.tif") << QByteArray() << QStringLiteral("empty.tif")
        << QStringLiteral("the file is empty");
}

void TestPhotoFolder::unreadableNamedAsWhenGiven() {
#ifdef Q_OS_WIN
    QSKIP("names are UTF-16 on Windows");
#endif
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);
    QFETCH(QString, reason);
    const QString folder = at(QStringLiteral("unreadable/") + QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    photo(QStringLiteral("unreadable/") + QTest::currentDataTag() + QStringLiteral("/a.jpg"));
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    const bool inFolder = name.contains('/');
    const auto removed = qScopeGuard([&] { fixtures::removeRaw(path, inFolder); });
    QVERIFY(fixtures::writeRaw(path, content, inFolder));

    const QStringList found = photosInFolder(folder);
    QCOMPARE(found, QStringList({folder + "/a.jpg", folder + '/' + shown}));
    QCOMPARE(readSourceHeader(found.at(0)).problem, QString());
    const QString problem = readSourceHeader(found.at(1)).problem;
    QVERIFY2(problem.contains(reason), qPrintable(problem));
}

ENGINE_GUILESS_TEST_MAIN(TestPhotoFolder)
#include "tst_photofolder.moc"
