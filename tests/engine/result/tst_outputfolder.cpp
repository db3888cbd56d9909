#include "enginefixtures.h"
#include "outputfolder.h"
#include "sourceguard.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

using fixtures::contentOf;

// What happens to the output folder after it was opened, before a result is put in place.
enum class Change {
    None,
    FolderLinkedToPhotos,
    NameLinkedToPhoto,
    NameHardLinkedToPhoto,
    FileCame
};

// Everything in the folder, hidden files too: no temporary file may stay behind.
QStringList entriesOf(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

bool change(Change what, const QString &root) {
    const QByteArray out = QFile::encodeName(root + "/out");
    const QByteArray photo = QFile::encodeName(root + "/photos/IMG.jpg");
    switch (what) {
    case Change::None:
        return true;
    case Change::FolderLinkedToPhotos:
        return ::rename(out, out + ".moved") == 0 && ::symlink("photos", out) == 0;
    case Change::NameLinkedToPhoto:
        return ::symlink(photo, out + "/IMG.jpg") == 0;
    case Change::NameHardLinkedToPhoto:
        return ::link(photo, out + "/IMG.jpg") == 0;
    case Change::FileCame:
        return fixtures::writeBytes(root + "/out/IMG.jpg", "came meanwhile");
    }
    return false;
}

} // namespace

class TestOutputFolder : public QObject {
    Q_OBJECT

  private slots:
    void placing_data();
    void placing();
    void folderMadeInTheFolderOpened();
};

// The folder opened keeps taking the results, and where one is put in place it
// never replaces a photo, nor a file that came after the question was settled.
void TestOutputFolder::placing_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("reason"); // empty: written
    QTest::addColumn<QString>("landed"); // where the result is then, or what stays at its name
    QTest::newRow("nothing changed") << Change::None << false << ""
                                     << "out/IMG.jpg";
    QTest::newRow("folder swapped for a link to the photos")
        << Change::FolderLinkedToPhotos << true << ""
        << "out.moved/IMG.jpg";
    QTest::newRow("name linked to a photo")
        << Change::NameLinkedToPhoto << true << "would replace a source"
        << "";
    QTest::newRow("name hard-linked to a photo")
        << Change::NameHardLinkedToPhoto << true << "would replace a source"
        << "";
    QTest::newRow("file came, not to be replaced")
        << Change::FileCame << false << "a file of that name came while the result was made"
        << "";
    QTest::newRow("file came, to be replaced") << Change::FileCame << true << ""
                                               << "out/IMG.jpg";
}

void TestOutputFolder::placing() {
    QFETCH(Change, change);
    QFETCH(bool, replace);
    QFETCH(QString, reason);
    QFETCH(QString, landed);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("photos") && QDir(dir.path()).mkpath("out"));
    const QString photo = dir.filePath("photos/IMG.jpg");
    QVERIFY(fixtures::writeBytes(photo, "the photo"));
    const engine::SourceGuard guard({photo});
    const engine::OutputFolder folder(dir.filePath("out"), &guard);
    QVERIFY(::change(change, dir.path()));
    const QByteArray before = contentOf(dir.filePath("out/IMG.jpg"));

    const engine::WriteResult written =
        folder.put(dir.filePath("out/IMG.jpg"), "the result", QDateTime(), replace);
    QCOMPARE(written.ok, reason.isEmpty());
    QCOMPARE(written.reason, reason);
    QCOMPARE(contentOf(photo), QByteArray("the photo"));
    QCOMPARE(entriesOf(dir.filePath("photos")), QStringList{"IMG.jpg"});
    if (written.ok)
        QCOMPARE(contentOf(dir.filePath(landed)), QByteArray("the result"));
    else
        QCOMPARE(contentOf(dir.filePath("out/IMG.jpg")), before);
    const QString kept = QFileInfo(dir.filePath(landed.isEmpty() ? "out/IMG.jpg" : landed)).path();
    QCOMPARE(entriesOf(kept), QStringList{"IMG.jpg"});
}

// A photo's own folder under the output folder is made in the folder opened,
// whatever its path names by then.
void TestOutputFolder::folderMadeInTheFolderOpened() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("photos") && QDir(dir.path()).mkpath("out"));
    const engine::OutputFolder folder(dir.filePath("out"));
    QVERIFY(change(Change::FolderLinkedToPhotos, dir.path()));
    QCOMPARE(folder.makeFolder(dir.filePath("out/a/b")), QString());
    QVERIFY(folder.put(dir.filePath("out/a/b/r.jpg"), "result", QDateTime(), false).ok);
    QVERIFY(folder.exists(dir.filePath("out/a/b/r.jpg")));
    QCOMPARE(contentOf(dir.filePath("out.moved/a/b/r.jpg")), QByteArray("result"));
    QVERIFY(entriesOf(dir.filePath("photos")).isEmpty());
    // A template's subfolder is not made.
    QCOMPARE(folder.put(dir.filePath("out/c/r.jpg"), "result", QDateTime(), false).reason,
             QString("the folder does not exist"));
}

QTEST_MAIN(TestOutputFolder)
#include "tst_outputfolder.moc"
