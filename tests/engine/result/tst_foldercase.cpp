#include "foldercase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using engine::FolderCase;

// Two output names that differ in case are one key exactly where the folder
// itself finds a file by either; the probe leaves nothing behind. Linux folders
// here tell case apart; under Wine, as on NTFS, they do not.
class TestFolderCase : public QObject {
    Q_OBJECT

  private slots:
    void keysFollowTheFolder();
    void missingFolderIsNotMade();
};

void TestFolderCase::keysFollowTheFolder() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile marker(dir.filePath(QStringLiteral("Marker.txt")));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    const bool ignoresCase = QFile::exists(dir.filePath(QStringLiteral("MARKER.TXT")));
    QVERIFY(marker.remove());
    FolderCase folders;
    const QString upper = dir.filePath(QStringLiteral("IMG_1_150x150.jpg"));
    const QString lower = dir.filePath(QStringLiteral("img_1_150x150.jpg"));
    QCOMPARE(folders.key(upper) == folders.key(lower), ignoresCase);
    QCOMPARE(folders.key(upper), ignoresCase ? upper.toCaseFolded() : upper);
    QVERIFY(folders.key(upper) != folders.key(dir.filePath(QStringLiteral("IMG_2_150x150.jpg"))));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void TestFolderCase::missingFolderIsNotMade() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Not yet"));
    FolderCase folders;
    const QString key = folders.key(folder + QStringLiteral("/IMG_1.jpg"));
#if defined(Q_OS_WIN)
    QCOMPARE(key, folders.key(folder + QStringLiteral("/img_1.jpg")));
#else
    QCOMPARE(key, folder + QStringLiteral("/IMG_1.jpg"));
#endif
    QVERIFY(!QFileInfo::exists(folder));
}

QTEST_GUILESS_MAIN(TestFolderCase)
#include "tst_foldercase.moc"
