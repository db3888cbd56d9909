/*
 * Runs resizer-cli on a small folder tree built anew for each data row and judges it by exit
 * status, standard error and the files left behind. Qt Test calls init ahead of each row; it lays
 * out the tree and records its files in photosBefore. A test then passes its arguments through
 * run, gets back the status and the error text, and lists the outcome with filesUnder. Those lists
 * are compared exactly, so a stray file fails a row as surely as a lacking one. The tests expect
 * status 0 for success, 1 for a photo that failed and 2 for bad usage.
 */
#include "../engine/enginefixtures.h"
#include "../engine/rawnames.h"
#include "clirun.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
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
    void unreadableFails_data();
    void unreadableFails();
    void namesOfResults_data();
    void namesOfResults();

  private:
    int run(const QStringList &arguments, QString *err = nullptr);
    QString at(const QString &relative) const { return QDir(dir->path()).filePath(relative); }
    QStringList filesUnder(const QString &relative) const;

    // Replaced for each row; letting go of the old QTemporaryDir removes its tree, so no result of
    // one row reaches the next.
    std::unique_ptr<QTemporaryDir> dir;
    // Every file under the top folder when init ends, notes.txt and the hidden photo included, as
    // sorted paths from the top.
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
    // Both paths are absolute through at(), so the link leads back to album wherever it is read
    // from.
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
    // With -r a folder is a good argument, but one that yields no photo still ends with status 2.
    QTest::newRow("recursive, and no photo in the folder")
        << QStringList{"-r", "empty"} << QString() << "no photos";
}

// Bad usage writes nothing, not even the results of the photos given beside.
void TestResizerCliFolders::folderWithoutRecursiveIsBadUsage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, list);
    QFETCH(QString, message);
    // Rows without a list carry a null string, so no list.txt is made for them.
    if (!list.isEmpty())
        QVERIFY(fixtures::writeBytes(at("list.txt"), list.toUtf8()));
    QString err;
    QCOMPARE(run(QStringList{"--dir", "out"} + arguments, &err), 2);
    QVERIFY2(err.contains(message), qPrintable(err));
    QCOMPARE(filesUnder("out"), QStringList());
    // Results go beside the photos when there is no --dir, so album is checked for strays as well
    // as out.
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
    // Paths start at the folder given, so 2009 drops out: album/2009/July/c.jpg becomes
    // out/July/c_150x150.jpg.
    QTest::newRow("a sub-folder given: paths from it")
        << QStringList{"--recursive", "--dir", "out", "album/2009"} << "out"
        << QStringList{"July/c_150x150.jpg"};
    QTest::newRow("a photo beside the folder goes to the output folder itself")
        << QStringList{"-r", "--dir", "out", "x.jpg", "album/"} << "out"
        << QStringList{"2009/July/c_150x150.jpg", "a_150x150.jpg", "b_150x150.jpg",
                       "x_150x150.jpg"};
    // One counter runs through the whole tree instead of starting again in each folder:
    // album/2009/July/c.jpg is 1, a.jpg 2, b.jpg 3. The list itself is in filesUnder's order,
    // where 2-a.jpg sorts before 2009.
    QTest::newRow("counter in sorted order")
        << QStringList{"-r", "--dir", "out", "--format", "%count%-%filename%", "album"} << "out"
        << QStringList{"2-a.jpg", "2009/July/1-c.jpg", "3-b.jpg"};
    // Here the results lie among the sources, so the list names both; the hidden h.jpg has no
    // result beside it.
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
    // Turns each name, relative to under, into a path from the top, so that it can be matched with
    // photosBefore: a.jpg under album becomes album/a.jpg.
    for (const QString &name : results) {
        const QString path = QDir(dir->path()).relativeFilePath(at(under + '/' + name));
        // Only new files are measured, as sources keep their 400 x 300 and notes.txt is no image.
        // Fitted into 150 x 150, a photo becomes 150 wide and 300 * 150 / 400 = 112.5 high,
        // expected as 112.
        if (!photosBefore.contains(path))
            QCOMPARE(QImageReader(at(path)).size(), QSize(150, 112));
        everything << path;
    }
    // Sources listed among the results of the last row are in photosBefore already and would count
    // twice.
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
    // indexOf gives -1 for a name not found; c >= 0 together with b > c therefore proves that both
    // are named, and in order.
    QVERIFY2(c >= 0 && b > c, qPrintable(err));
    QCOMPARE(filesUnder("out"),
             QStringList({"2009/July/c_150x150.jpg", "a_150x150.jpg", "b_150x150.jpg"}));
    // The old bytes are no image, so finding them again shows that the file was not written over.
    QFile kept(at("out/b_150x150.jpg"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept"));
}

// unreadableRows has to supply the four columns fetched below: name, content, shown and reason.
void TestResizerCliFolders::unreadableFails_data() {
    fixtures::unreadableRows(fixtures::jpegBytes(fixtures::marked(QSize(400, 300))));
}

// A file the walk cannot read fails as one given by name: on standard error, in
// the manifest and in the status; the others are written all the same.
void TestResizerCliFolders::unreadableFails() {
#ifdef Q_OS_WIN
    QSKIP("names are UTF-16 on Windows");
#endif
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);
    QFETCH(QString, reason);
    // Joined as bytes, not as a QString, so that a name which does not decode reaches the disk
    // unchanged; shown is the form expected in messages.
    const QByteArray path = QFile::encodeName(at("album")) + '/' + name;
    const bool inFolder = name.contains('/');
    // Set before the file is written, because a failing QVERIFY or QCOMPARE returns at once and
    // would skip a removal placed at the end.
    const auto removed = qScopeGuard([&] { fixtures::removeRaw(path, inFolder); });
    QVERIFY(fixtures::writeRaw(path, content, inFolder));
    QString err;
    QCOMPARE(run({"-r", "--dir", "out", "--manifest", "m.json", "album"}, &err), 1);
    QVERIFY2(err.contains("album/" + shown + ": ") && err.contains(reason), qPrintable(err));
    QCOMPARE(filesUnder("out"),
             QStringList({"2009/July/c_150x150.jpg", "a_150x150.jpg", "b_150x150.jpg"}));
    const QJsonArray photos =
        QJsonDocument::fromJson(fixtures::contentOf(at("m.json"))).object()["photos"].toArray();
    // The three readable photos a, b and c and the one that fails; the hidden photo and notes.txt
    // are not listed.
    QCOMPARE(photos.size(), 4);
    QStringList failed;
    for (const QJsonValue &photo : photos) {
        if (!photo["failures"].toArray().isEmpty())
            failed << photo["source"].toString() + ": " + photo["failures"][0].toString();
    }
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed.at(0).startsWith("album/" + shown + ": ") && failed.at(0).contains(reason),
             qPrintable(failed.at(0)));
}

// Results of two photos that would share a name, and a template that climbs
// out of --dir, are bad usage: nothing is written. Names told apart, and a
// subfolder in the template, are not.
void TestResizerCliFolders::namesOfResults_data() {
    QTest::addColumn<QStringList>("photos"); // made for the row, each in its suffix's format
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // empty: written
    QTest::addColumn<QStringList>("results");
    const QStringList twoFolders{"p/IMG.jpg", "q/IMG.jpg"};
    QTest::newRow("a JPEG and a PNG of one name")
        << QStringList{"p/IMG.jpg", "p/IMG.png"} << QStringList{"p/IMG.jpg", "p/IMG.png"}
        << "p/IMG.jpg and p/IMG.png would both be written as /" << QStringList();
    // Each folder's paths start at that folder, so both photos would land on the same name
    // directly under out.
    QTest::newRow("one name in two folders")
        << twoFolders << QStringList{"-r", "p", "q"}
        << "p/IMG.jpg and q/IMG.jpg would both be written" << QStringList();
    QTest::newRow("one rule value")
        << twoFolders << QStringList{"--long-edge", "90", "-r", "p", "q"} << "would both be written"
        << QStringList();
    // With nothing from the template only the suffix is left, and both photos would become
    // out/.jpg.
    QTest::newRow("empty template")
        << QStringList{"p/a.jpg", "p/b.jpg"} << QStringList{"--format", "", "p/a.jpg", "p/b.jpg"}
        << "/out/.jpg; add %hash% or %count% to --format" << QStringList();
    QTest::newRow("template climbing out")
        << QStringList{"p/a.jpg"} << QStringList{"--format", "../%filename%", "p/a.jpg"}
        << "climbs out of the output folder" << QStringList();
    // A template may not hide its climb behind a subfolder: web goes one down, the first ..
    // returns to out and the second leaves it.
    QTest::newRow("template climbing out of its subfolder")
        << QStringList{"p/a.jpg"} << QStringList{"--format", "web/../../x", "p/a.jpg"}
        << "climbs out of the output folder" << QStringList();
    QTest::newRow("told apart by the counter")
        << twoFolders << QStringList{"--format", "%count%", "p/IMG.jpg", "q/IMG.jpg"} << ""
        << QStringList{"1.jpg", "2.jpg"};
    QTest::newRow("subfolder in the template")
        << QStringList{"p/a.jpg"} << QStringList{"--format", "web/%filename%", "p/a.jpg"} << ""
        << QStringList{"web/a.jpg"};
}

void TestResizerCliFolders::namesOfResults() {
    QFETCH(QStringList, photos);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(QStringList, results);
    // The empty folder web does not show in filesUnder, which lists files only.
    QVERIFY(QDir(dir->path()).mkpath("out/web"));
    for (int i = 0; i < photos.size(); ++i) {
        QImage image(200, 100 + 50 * i, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(QDir(dir->path()).mkpath(QFileInfo(photos.at(i)).path()));
        QVERIFY(image.save(at(photos.at(i))));
    }
    const QStringList before = filesUnder(".");
    QString err;
    // Even with leave to overwrite, two photos of one run may not share a result.
    const int status = run(QStringList{"--dir", "out", "--overwrite", "all"} + arguments, &err);
    // Any text contains the empty string, so a row that expects success has to ask for an empty
    // err instead.
    QVERIFY2(message.isEmpty() ? err.isEmpty() : err.contains(message), qPrintable(err));
    QCOMPARE(status, message.isEmpty() ? 0 : 2);
    QCOMPARE(filesUnder("out"), results);
    // Counts the whole tree, so that a result which climbed out of out would show too. For the
    // counter row: 6 files from init and 2 photos before, 2 results more, 10 in all.
    QCOMPARE(filesUnder(".").size(), before.size() + results.size());
}

// A QCoreApplication is enough, since QImage and QImageReader work without a window system.
QTEST_GUILESS_MAIN(TestResizerCliFolders)
#include "tst_resizerclifolders.moc"
