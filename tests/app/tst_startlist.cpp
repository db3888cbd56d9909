/*
 * Tests how a program's arguments become its start list of paths, and how a hand-off list file
 * named after -f is read and then removed. Each test slot runs once per row of the slot with the
 * same name plus _data, which Qt Test calls first. The rows hold only text. The test body creates
 * the real files, calls startList or readHandOffList, and compares both the returned paths and
 * what is left on disk.
 */
#include "startlist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

namespace {
// A hand-off list file as a launcher makes it: directly in the temporary folder.
QString writeHandOff(const QByteArray &content) {
    // The X's are replaced to give a unique name, so the rows never share a list file.
    QTemporaryFile file(QDir::tempPath() + QLatin1String("/TSoXXXXXX.tmp"));
    // The file has to outlive this object, which closes it and flushes the buffered content on
    // return. From then on the reader under test or the caller must remove it.
    file.setAutoRemove(false);
    // Callers check for the empty name before they use the list.
    if (!file.open())
        return {};
    file.write(content);
    return file.fileName();
}

// A short write counts as failure too, so a test never runs on a truncated file.
bool writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
} // namespace

class TestStartList : public QObject {
    Q_OBJECT

  private slots:
    void startList_data();
    void startList();
    void readLines_data();
    void readLines();
    void deletion_data();
    void deletion();
    void unreadableListFile_data();
    void unreadableListFile();
};

void TestStartList::startList_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    // "LIST" stands for a list file holding the lines a.jpg and b.jpg.
    const QStringList fromList{"a.jpg", "b.jpg"};
    QTest::newRow("no arguments") << QStringList{"resizer"} << QStringList{};
    QTest::newRow("plain paths kept as given") << QStringList{"resizer", " x.jpg ", "", "/no/such"}
                                               << QStringList{" x.jpg ", "", "/no/such"};
    // No file name follows, so -f itself comes back as the only path.
    QTest::newRow("lone -f is a path") << QStringList{"resizer", "-f"} << QStringList{"-f"};
    QTest::newRow("list file") << QStringList{"resizer", "-f", "LIST"} << fromList;
    QTest::newRow("arguments after the list ignored")
        << QStringList{"resizer", "-f", "LIST", "c.jpg"} << fromList;
    QTest::newRow("upper-case F is a path")
        << QStringList{"resizer", "-F", "LIST"} << QStringList{"-F", "LIST"};
    QTest::newRow("slash form is a path")
        << QStringList{"resizer", "/f", "LIST"} << QStringList{"/f", "LIST"};
    QTest::newRow("-f not first is a path")
        << QStringList{"resizer", "c.jpg", "-f", "LIST"} << QStringList{"c.jpg", "-f", "LIST"};
}

void TestStartList::startList() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    // The list is made for every row, even those that never mention it.
    const QString list = writeHandOff("a.jpg\nb.jpg\n");
    QVERIFY(!list.isEmpty());
    // The real name is known only now. Replacing it in the expected paths too lets rows such as
    // "-F", "LIST" compare equal.
    arguments.replaceInStrings(QStringLiteral("LIST"), list);
    expected.replaceInStrings(QStringLiteral("LIST"), list);
    // The :: is needed because the slot of the same name hides the free function here.
    QCOMPARE(::startList(arguments), expected);
    // Rows that do not read the list leave it behind. For the others it is already gone and the
    // ignored result is false.
    QFile::remove(list);
}

void TestStartList::readLines_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("line feeds") << QByteArray("/p/a.jpg\n/p/b.jpg\n")
                                << QStringList{"/p/a.jpg", "/p/b.jpg"};
    QTest::newRow("carriage returns dropped")
        << QByteArray("/p/a.jpg\r\n/p/b.jpg\r\n") << QStringList{"/p/a.jpg", "/p/b.jpg"};
    QTest::newRow("blanks around trimmed")
        << QByteArray("  /p/a b.jpg \t\n") << QStringList{"/p/a b.jpg"};
    QTest::newRow("last line without line feed")
        << QByteArray("/p/a.jpg\n/p/b.jpg") << QStringList{"/p/a.jpg", "/p/b.jpg"};
    // Four line feeds give four entries: the line of blanks is trimmed to an empty one, and
    // nothing is added after the last line feed.
    QTest::newRow("empty lines kept")
        << QByteArray("\n/p/a.jpg\n\n   \n") << QStringList{"", "/p/a.jpg", "", ""};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // The mark selects the decoding and must not show up in the first path.
    QTest::newRow("UTF-8 behind a byte-order mark")
        << QByteArray("\xEF\xBB\xBF/p/\xCE\xB1\xF0\x9F\x98\x80.jpg\r\n/p/b.jpg\n")
        << QStringList{QString::fromUtf8("/p/\xCE\xB1\xF0\x9F\x98\x80.jpg"), "/p/b.jpg"};
    QTest::newRow("a byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << QStringList{};
}

void TestStartList::readLines() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    const QString list = writeHandOff(content);
    QVERIFY(!list.isEmpty());
    QCOMPARE(readHandOffList(list), expected);
    QVERIFY2(!QFile::exists(list), "a launcher's list file is consumed");
}

void TestStartList::deletion_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("regular file in the temporary folder") << "temp" << true;
    QTest::newRow("file in a folder below it") << "subfolder" << false;
    QTest::newRow("file in the user's folder") << "elsewhere" << false;
    QTest::newRow("link in the temporary folder") << "link" << false;
}

void TestStartList::deletion() {
    QFETCH(QString, kind);
    QFETCH(bool, deleted);
    QTemporaryDir sub; // below the temporary folder, not directly inside
    QTemporaryDir away(QDir::currentPath() + QLatin1String("/startlist-XXXXXX"));
    QVERIFY(sub.isValid() && away.isValid());
    const QString notes = away.filePath(QStringLiteral("notes.txt"));
    QVERIFY(writeFile(notes, "/p/a.jpg\n"));
    QString list;
    if (kind == QLatin1String("temp")) {
        list = writeHandOff("/p/a.jpg\n");
    } else if (kind == QLatin1String("subfolder")) {
        list = sub.filePath(QStringLiteral("TSo1.tmp"));
        QVERIFY(writeFile(list, "/p/a.jpg\n"));
    } else if (kind == QLatin1String("elsewhere")) {
        list = notes;
    } else {
        // Made only to obtain an unused name in the temporary folder. The file must go before the
        // link is created, as QFile::link does not overwrite.
        list = writeHandOff(QByteArray());
        QVERIFY(QFile::remove(list));
        QVERIFY(QFile::link(notes, list));
    }
    // The content is read wherever the list lies; only the deletion depends on the place and on
    // the kind of file.
    QCOMPARE(readHandOffList(list), QStringList{"/p/a.jpg"});
    // exists() follows a link to its target, so isSymLink() is asked as well: a link left dangling
    // would otherwise pass as deleted.
    QCOMPARE(!QFileInfo(list).exists() && !QFileInfo(list).isSymLink(), deleted);
    QVERIFY2(QFile::exists(notes), "a user's file is never deleted");
    // The link lies outside both QTemporaryDir folders, so nothing else would remove it.
    if (kind == QLatin1String("link"))
        QFile::remove(list);
}

void TestStartList::unreadableListFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("folder in the temporary folder") << "folder";
}

void TestStartList::unreadableListFile() {
    QFETCH(QString, kind);
    // Lies directly in the temporary folder and is named like a list, so only being a folder sets
    // it apart.
    QTemporaryDir folder(QDir::tempPath() + QLatin1String("/TSoXXXXXX"));
    QVERIFY(folder.isValid());
    const QString path = kind == QLatin1String("folder")
                             ? folder.path()
                             : folder.filePath(QStringLiteral("gone.tmp"));
    QCOMPARE(::startList({"resizer", "-f", path}), QStringList{});
    // The folder must survive the attempt, and the missing file must not have been created by it.
    QCOMPARE(QFileInfo::exists(path), kind == QLatin1String("folder"));
}

QTEST_GUILESS_MAIN(TestStartList)
#include "tst_startlist.moc"
