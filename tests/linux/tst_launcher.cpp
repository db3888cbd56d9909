/*
 * Runs the real launcher script as a child process and checks how it hands the selected files to
 * the program. A stub shell script stands in for the program and records its arguments and any
 * list file in a directory that launch() reads back afterwards. Short selections must arrive as
 * plain arguments, and longer ones as "-f" with a list file, unless a name or the temporary
 * directory rules that out. The list is then read with the program's own reader, which must return
 * the same paths and delete the file.
 */
#include "startlist.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString launcherPath =
    QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../app/linux/resizer-open"));

// Records what the launcher started it with: NUL-separated arguments and the
// bytes of the list file, if any.
const char stubScript[] = "#!/bin/sh\n"
                          ": > \"$STUB_RECORD/args\"\n"
                          "for a; do printf '%s\\0' \"$a\" >> \"$STUB_RECORD/args\"; done\n"
                          "if [ \"$1\" = -f ]; then cat -- \"$2\" > \"$STUB_RECORD/list\"; fi\n";

// File names as photos come: blanks, non-ASCII letters, brackets, a leading blank.
QStringList selection(int count) {
    static const QStringList shapes = {"Järvi ja ranta %1.jpg", "日本 写真 %1.jpeg",
                                       "IMG  %1 (copy).JPG", " lead %1.jpg", "p%1.jpg"};
    QStringList names;
    // The number keeps names distinct while the shapes repeat: index 7 takes shape 7 % 5 = 2 and
    // becomes "IMG  7 (copy).JPG".
    for (int i = 0; i < count; ++i)
        names << shapes.at(i % shapes.size()).arg(i);
    return names;
}

// A missing file reads as empty bytes, which the tests rely on when the stub wrote no list or
// never ran.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The stub records raw bytes, so expected paths are compared in the file system's encoding, not as
// QString.
QList<QByteArray> encoded(const QStringList &paths) {
    QList<QByteArray> bytes;
    for (const QString &path : paths)
        bytes << QFile::encodeName(path);
    return bytes;
}

// The program reads the list with TMPDIR as the launcher saw it.
QStringList readAsProgram(const QString &listPath, const QString &tempDir) {
    // An unset variable and an empty one both read as empty bytes, so whether it was set is kept
    // apart to restore the environment exactly for later tests.
    const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tempDir));
    const QStringList read = readHandOffList(listPath);
    hadTmp ? qputenv("TMPDIR", savedTmp) : qunsetenv("TMPDIR");
    return read;
}

// What one run left behind: the launcher's exit code, and the arguments and list bytes the stub
// recorded.
struct Launch {
    int exitCode = -1;
    QList<QByteArray> arguments;
    QByteArray list;
};

} // namespace

class TestLauncher : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void handsOver_data();
    void handsOver();
    void missingProgramLeavesNoList();

  private:
    Launch launch(const QStringList &names, const QString &tempDir, const QString &program);
    void checkList(const Launch &result, const QStringList &expected, const QString &tempDir);

    QTemporaryDir scratch;
    QString photosDir;
    QString recordDir;
    QString stubPath;
};

// Qt Test runs this once before the other tests, which all share these directories and the stub.
void TestLauncher::initTestCase() {
    QVERIFY(scratch.isValid());
    photosDir = scratch.filePath("my photos");
    recordDir = scratch.filePath("record");
    stubPath = scratch.filePath("stub-resizer");
    QVERIFY(QDir().mkpath(photosDir) && QDir().mkpath(recordDir));
    QFile stub(stubPath);
    QVERIFY(stub.open(QIODevice::WriteOnly));
    stub.write(stubScript);
    stub.close();
    // The launcher can only start the stub as a program if its execute bit is set.
    QVERIFY(stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

Launch TestLauncher::launch(const QStringList &names, const QString &tempDir,
                            const QString &program) {
    // The record directory is shared by all runs, so an old record would pass for this run's if
    // the stub did not start or got no list.
    QFile::remove(recordDir + "/args");
    QFile::remove(recordDir + "/list");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These reach only the child process; the test's own environment is untouched.
    env.insert("RESIZER_PROGRAM", program);
    env.insert("STUB_RECORD", recordDir);
    env.insert("TMPDIR", tempDir);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(photosDir);
    // The first name stays relative, as Nautilus hands its scripts the names.
    QStringList arguments = names;
    // Starts at 1 to leave the first name relative to the working directory. The tests expect
    // every path absolute, so the launcher has to complete that one itself.
    for (int i = 1; i < arguments.size(); ++i)
        arguments[i] = photosDir + '/' + arguments[i];
    process.start(launcherPath, arguments);
    process.waitForFinished();
    Launch result;
    result.exitCode = process.exitCode();
    result.arguments = readFile(recordDir + "/args").split('\0');
    // Every argument ends in a NUL, so the split leaves an empty piece at the end: "a", NUL, "b",
    // NUL gives "a", "b" and "". With no arguments the one empty piece goes and the list is empty.
    result.arguments.removeLast();
    result.list = readFile(recordDir + "/list");
    return result;
}

void TestLauncher::handsOver_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("tempDir");
    QTest::addColumn<bool>("throughList");
    QTest::newRow("nothing selected") << QStringList() << "tmp" << false;
    QTest::newRow("three") << selection(3) << "tmp" << false;
    // Sixteen names are the most that still go as arguments; the next row, with seventeen, is the
    // first to use a list.
    QTest::newRow("sixteen") << selection(16) << "tmp" << false;
    QTest::newRow("seventeen") << selection(17) << "tmp" << true;
    QTest::newRow("many, TMPDIR ends in a slash") << selection(40) << "tmp/" << true;
    // Only "tmp" is ever created, so "gone" does not exist and the launcher must fall back to
    // arguments despite the twenty names.
    QTest::newRow("many, no temporary directory") << selection(20) << "gone" << false;
    // The list separates paths by line feeds, so a name that contains one could not be read back
    // whole.
    QTest::newRow("many, a line feed in a name")
        << selection(20) + QStringList{"two\nlines.jpg"} << "tmp" << false;
    QTest::newRow("many, a name ending in a blank")
        << selection(20) + QStringList{"trailing.jpg "} << "tmp" << false;
}

void TestLauncher::handsOver() {
    QFETCH(QStringList, names);
    QFETCH(QString, tempDir);
    QFETCH(bool, throughList);
    // Starts each row with an empty directory, so that a file found there afterwards can only come
    // from this launch.
    QDir(scratch.filePath("tmp")).removeRecursively();
    QVERIFY(QDir().mkpath(scratch.filePath("tmp")));

    const Launch result = launch(names, scratch.filePath(tempDir), stubPath);
    QCOMPARE(result.exitCode, 0);
    QStringList expected;
    for (const QString &name : names)
        expected << photosDir + '/' + name;
    if (throughList) {
        checkList(result, expected, scratch.filePath(tempDir));
    } else {
        QCOMPARE(result.arguments, encoded(expected));
        // When arguments are used, no list file may stay behind, not even one begun and then given
        // up.
        QVERIFY(QDir(scratch.filePath("tmp")).isEmpty());
    }
}

void TestLauncher::checkList(const Launch &result, const QStringList &expected,
                             const QString &tempDir) {
    QCOMPARE(result.arguments.size(), 2);
    QCOMPARE(result.arguments.at(0), QByteArray("-f"));
    // Each path, the last included, ends in a line feed.
    QCOMPARE(result.list, encoded(expected).join('\n') + '\n');
    const QFileInfo listInfo(QFile::decodeName(result.arguments.at(1)));
    QCOMPARE(listInfo.absolutePath(), scratch.filePath("tmp"));
    QVERIFY(QRegularExpression("^TSo\\w{6}\\.tmp$").match(listInfo.fileName()).hasMatch());
    // The list shows the user's file names, so neither the group nor others may read it.
    QVERIFY(!(listInfo.permissions() & (QFile::ReadGroup | QFile::ReadOther)));

    // The program's own reader gets the selection back and removes the file.
    QCOMPARE(readAsProgram(listInfo.filePath(), tempDir), expected);
    QVERIFY(!QFile::exists(listInfo.filePath()));
}

void TestLauncher::missingProgramLeavesNoList() {
    const QString tmp = scratch.filePath("tmp");
    QDir(tmp).removeRecursively();
    QVERIFY(QDir().mkpath(tmp));
    // Thirty names are enough for a list, so the empty directory at the end shows that the
    // launcher leaves none when the program cannot start.
    const Launch result = launch(selection(30), tmp, scratch.filePath("no-such-program"));
    // 127 is the shell's usual status for a command that was not found.
    QCOMPARE(result.exitCode, 127);
    QVERIFY(result.arguments.isEmpty());
    QVERIFY(QDir(tmp).isEmpty());
}

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
