#include "../engine/enginefixtures.h"
#include "clirun.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// resizer-cli with folders: bad usage without -r; with it, every photo of the
// tree, its result kept at the same place under the output folder.
class TestResizerCliFolders : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void folderWithoutRecursiveIsBadUsage_data();
    void folderWithoutRecursiveIsBadUsage();
    void recursive_data();
    void recursive();
    void keptResultsInSortedOrder();

  private:
    int run(const QStringList &arguments, QString *err = nullptr);
    QString at(const QString &relative) const { return QDir(dir->path()).filePath(relative); }
    QStringList filesUnder(const QString &relative) const;

    std::unique_ptr<QTemporaryDir> dir;
    QStringList photosBefore;
};

// album/ holds photos at three depths, a hidden folder with a photo, a link
// back to itself (a loop) and a file that is no photo; x.jpg lies outside.
void TestResizerCliFolders::init() {
    dir = std::make_unique<QTemporaryDir>();
    QDir top(dir->path());
    QVERIFY(top.mkpath("album/2009/July") && top.mkpath("album/.cache") && top.mkdir("out") &&
            top.mkdir("empty"));
    for (const char *name :
         {"album/b.jpg", "album/a.jpg", "album/2009/July/c.jpg", "album/.cache/h.jpg", "x.jpg"})
        QVERIFY(fixtures::writeJpeg(at(name), fixtures::marked(QSize(400, 300))));
    QVERIFY(fixtures::writeBytes(at("album/notes.txt"), "no photo"));
    QVERIFY(QFile::link(at("album"), at("album/2009/loop")));
    photosBefore = filesUnder(".");
}

QStringList TestResizerCliFolders::filesUnder(const QString &relative) const {
    QStringList files;
    QDirIterator it(at(relative), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(at(relative)).relativeFilePath(it.next());
    files.sort();
    return files;
}

int TestResizerCliFolders::run(const QStringList &arguments, QString *err) {
    const clirun::Outcome outcome = clirun::run(dir->path(), arguments);
    if (err)
        *err = outcome.err;
    return outcome.exitCode;
}

void TestResizerCliFolders::folderWithoutRecursiveIsBadUsage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("list"); // the list file's text, when there is one
    QTest::addColumn<QString>("message");
    QTest::newRow("argument") << QStringList{"x.jpg", "album"} << QString() << "album";
    QTest::newRow("line of a list file") << QStringList{"-f", "list.txt"} << "x.jpg\nalbum/2009\n"
                                         << "album/2009";
    QTest::newRow("recursive, and no photo in the folder")
        << QStringList{"-r", "empty"} << QString() << "no photos";
}

// Bad usage writes nothing, not even the results of the photos given beside.
void TestResizerCliFolders::folderWithoutRecursiveIsBadUsage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, list);
    QFETCH(QString, message);
    if (!list.isEmpty())
        QVERIFY(fixtures::writeBytes(at("list.txt"), list.toUtf8()));
    QString err;
    QCOMPARE(run(QStringList{"--dir", "out"} + arguments, &err), 2);
    QVERIFY2(err.contains(message), qPrintable(err));
    QCOMPARE(filesUnder("out"), QStringList());
    QCOMPARE(filesUnder("album"),
             QStringList({".cache/h.jpg", "2009/July/c.jpg", "a.jpg", "b.jpg", "notes.txt"}));
}

void TestResizerCliFolders::recursive_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("under"); // where the results are looked for
    QTest::addColumn<QStringList>("results");
    QTest::newRow("into a mirrored tree")
        << QStringList{"-r", "--dir", "out", "album"} << "out"
        << QStringList{"2009/July/c_150x150.jpg", "a_150x150.jpg", "b_150x150.jpg"};
    QTest::newRow("a sub-folder given: paths from it")
        << QStringList{"--recursive", "--dir", "out", "album/2009"} << "out"
        << QStringList{"July/c_150x150.jpg"};
    QTest::newRow("a photo beside the folder goes to the output folder itself")
        << QStringList{"-r", "--dir", "out", "x.jpg", "album/"} << "out"
        << QStringList{"2009/July/c_150x150.jpg", "a_150x150.jpg", "b_150x150.jpg",
                       "x_150x150.jpg"};
    QTest::newRow("counter in sorted order")
        << QStringList{"-r", "--dir", "out", "--format", "%count%-%filename%", "album"} << "out"
        << QStringList{"2-a.jpg", "2009/July/1-c.jpg", "3-b.jpg"};
    QTest::newRow("without --dir: beside the photos")
        << QStringList{"-r", "album"} << "album"
        << QStringList{".cache/h.jpg",  "2009/July/c.jpg", "2009/July/c_150x150.jpg", "a.jpg",
                       "a_150x150.jpg", "b.jpg",           "b_150x150.jpg",           "notes.txt"};
}

void TestResizerCliFolders::recursive() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, under);
    QFETCH(QStringList, results);
    QString err;
    QCOMPARE(run(arguments, &err), 0);
    QVERIFY2(err.isEmpty(), qPrintable(err));
    QCOMPARE(filesUnder(under), results);
    // Nothing written anywhere else, nothing in the hidden folder.
    QStringList everything = photosBefore;
    for (const QString &name : results) {
        const QString path = QDir(dir->path()).relativeFilePath(at(under + '/' + name));
        if (!photosBefore.contains(path))
            QCOMPARE(QImageReader(at(path)).size(), QSize(150, 112));
        everything << path;
    }
    everything.removeDuplicates();
    everything.sort();
    QCOMPARE(filesUnder("."), everything);
}

// Results that exist already are kept and named in the order the photos are taken.
void TestResizerCliFolders::keptResultsInSortedOrder() {
    QVERIFY(QDir(dir->path()).mkpath("out/2009/July"));
    for (const char *name : {"out/b_150x150.jpg", "out/2009/July/c_150x150.jpg"})
        QVERIFY(fixtures::writeBytes(at(name), "kept"));
    QString err;
    QCOMPARE(run({"-r", "--dir", "out", "--overwrite", "none", "album"}, &err), 0);
    const qsizetype c = err.indexOf("out/2009/July/c_150x150.jpg");
    const qsizetype b = err.indexOf("out/b_150x150.jpg");
    QVERIFY2(c >= 0 && b > c, qPrintable(err));
    QCOMPARE(filesUnder("out"),
             QStringList({"2009/July/c_150x150.jpg", "a_150x150.jpg", "b_150x150.jpg"}));
    QFile kept(at("out/b_150x150.jpg"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept"));
}

QTEST_GUILESS_MAIN(TestResizerCliFolders)
#include "tst_resizerclifolders.moc"
