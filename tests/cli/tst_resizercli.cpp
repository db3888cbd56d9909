#include "../engine/enginefixtures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

QString program() {
    return QCoreApplication::applicationDirPath() + "/resizer-cli";
}

QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestResizerCli : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void badUsageWritesNothing_data();
    void badUsageWritesNothing();
    void helpAndVersion_data();
    void helpAndVersion();
    void namesAndSizes_data();
    void namesAndSizes();
    void overwrite_data();
    void overwrite();
    void listFile();
    void failuresOnStandardError();
    void defaultFolderIsThePhotos();
    void damagedOnStandardError_data();
    void damagedOnStandardError();

  private:
    Outcome run(const QStringList &arguments, const QString &workingDir = QString());
    QString photo(const QString &name, const QSize &size = QSize(400, 300));
    QStringList withOut(const QStringList &arguments) const;
    QStringList results() const { return QDir(dir->filePath("out")).entryList(QDir::Files); }

    std::unique_ptr<QTemporaryDir> dir;
};

void TestResizerCli::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(dir->path()).mkdir("out"));
}

Outcome TestResizerCli::run(const QStringList &arguments, const QString &workingDir) {
    QProcess process;
    process.setWorkingDirectory(workingDir.isEmpty() ? dir->path() : workingDir);
    process.start(program(), arguments);
    process.closeWriteChannel();
    Outcome outcome;
    if (!process.waitForFinished(60000))
        return outcome;
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    outcome.err = QString::fromLocal8Bit(process.readAllStandardError());
    return outcome;
}

QString TestResizerCli::photo(const QString &name, const QSize &size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = dir->filePath(name);
    image.save(path, "JPEG", 90);
    return path;
}

QStringList TestResizerCli::withOut(const QStringList &arguments) const {
    return QStringList{"--dir", dir->filePath("out")} + arguments;
}

void TestResizerCli::badUsageWritesNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"--size", "5", "a.jpg"} << "size";
    QTest::newRow("width zero") << QStringList{"--width", "0", "a.jpg"} << "--width";
    QTest::newRow("height not a number") << QStringList{"--height", "tall", "a.jpg"} << "--height";
    QTest::newRow("quality above 100") << QStringList{"--quality", "101", "a.jpg"} << "--quality";
    QTest::newRow("jobs zero") << QStringList{"--jobs", "0", "a.jpg"} << "--jobs";
    QTest::newRow("cut method unknown") << QStringList{"--cut", "middle", "a.jpg"} << "--cut";
    QTest::newRow("overwrite unknown")
        << QStringList{"--overwrite", "some", "a.jpg"} << "--overwrite";
    QTest::newRow("both aspect options")
        << QStringList{"--keep-aspect", "--no-keep-aspect", "a.jpg"} << "exclude";
    QTest::newRow("no photos") << QStringList{"--width", "10"} << "no photos";
    QTest::newRow("list file missing") << QStringList{"-f", "nolist.txt"} << "list";
    QTest::newRow("folder missing") << QStringList{"--dir", "nowhere", "a.jpg"} << "does not exist";
}

void TestResizerCli::badUsageWritesNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    photo("a.jpg");
    const bool ownDir = arguments.contains("--dir");
    const Outcome outcome = run(ownDir ? arguments : withOut(arguments));
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
    QVERIFY(results().isEmpty());
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"a.jpg"});
}

void TestResizerCli::helpAndVersion_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("shown");
    QTest::newRow("help") << "--help"
                          << "--overwrite";
    QTest::newRow("version") << "--version"
                             << "resizer-cli";
}

void TestResizerCli::helpAndVersion() {
    QFETCH(QString, option);
    QFETCH(QString, shown);
    const Outcome outcome = run({option});
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(outcome.out.contains(shown), qPrintable(outcome.out));
}

void TestResizerCli::namesAndSizes_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("defaults") << QStringList() << "a_150x150.jpg" << QSize(150, 112);
    QTest::newRow("Middle") << QStringList{"--cut", "Middle"} << "a_150x150.jpg" << QSize(150, 150);
    QTest::newRow("stretched") << QStringList{"--no-keep-aspect", "-W", "90", "-H", "200"}
                               << "a_90x200.jpg" << QSize(90, 200);
    QTest::newRow("enlarged, kept aspect")
        << QStringList{"--width", "800", "--height", "800"} << "a_800x800.jpg" << QSize(800, 600);
    QTest::newRow("counter starts at one")
        << QStringList{"--format", "  shot   %count% "} << "shot 1.jpg" << QSize(150, 112);
    QTest::newRow("hash") << QStringList{"--format", "%hash%", "--cut", "End"} << "hash"
                          << QSize(150, 150);
}

void TestResizerCli::namesAndSizes() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QString source = photo("a.jpg");
    if (name == "hash") {
        QFile file(source);
        QVERIFY(file.open(QIODevice::ReadOnly));
        name = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex().toUpper() +
               ".jpg";
    }
    const Outcome outcome = run(withOut(arguments << source));
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(results(), QStringList{name});
    QCOMPARE(QImage(dir->filePath("out/" + name)).size(), size);
}

// Without a terminal on standard input nobody can be asked: "none".
void TestResizerCli::overwrite_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("default without a terminal") << QStringList() << false;
    QTest::newRow("ask without a terminal") << QStringList{"--overwrite", "ask"} << false;
    QTest::newRow("none") << QStringList{"--overwrite", "none"} << false;
    QTest::newRow("all") << QStringList{"--overwrite", "all"} << true;
}

void TestResizerCli::overwrite() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, replaced);
    const QString existing = dir->filePath("out/a_150x150.jpg");
    QVERIFY(QFile(existing).open(QIODevice::WriteOnly));
    const Outcome outcome = run(withOut(arguments << photo("a.jpg")));
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(contentOf(existing).isEmpty(), !replaced);
}

// The list is the caller's file: read, never deleted.
void TestResizerCli::listFile() {
    const QString list = dir->filePath("list.txt");
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((photo("a.jpg") + "\n\n" + photo("b.jpg") + "\r\n").toLocal8Bit());
    file.close();
    const Outcome outcome = run(withOut({"-f", list, photo("c.jpg")}));
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(results(), (QStringList{"a_150x150.jpg", "b_150x150.jpg", "c_150x150.jpg"}));
    QVERIFY(QFile::exists(list));
}

// Each failure on standard error with its reason; the rest is still written.
void TestResizerCli::failuresOnStandardError() {
    QDir(dir->path()).mkdir("photos");
    const QString good = photo("photos/a.jpg");
    const QString missing = dir->filePath("missing.jpg");
    const QString source = photo("b.jpg"); // its result would be itself
    const QByteArray before = contentOf(source);
    const Outcome outcome =
        run({"--dir", dir->path(), "--format", "%filename%", good, missing, source});
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.err.contains(missing + ": "), qPrintable(outcome.err));
    QVERIFY2(outcome.err.contains(source + ": "), qPrintable(outcome.err));
    QCOMPARE(outcome.err.count('\n'), 2);
    QCOMPARE(contentOf(source), before);
    QCOMPARE(QImage(dir->filePath("a.jpg")).size(), QSize(150, 112));
}

void TestResizerCli::defaultFolderIsThePhotos() {
    QDir(dir->path()).mkdir("photos");
    const QString a = photo("photos/a.jpg"), b = photo("photos/b.jpg");
    const Outcome outcome = run({"photos/a.jpg", "photos/b.jpg"});
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY(QFile::exists(dir->filePath("photos/a_150x150.jpg")));
    QVERIFY(QFile::exists(dir->filePath("photos/b_150x150.jpg")));
}

// Written as far as it could be read, named with its reason, and the run fails.
void TestResizerCli::damagedOnStandardError_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray whole = fixtures::jpegBytes(fixtures::noisy(QSize(400, 300)));
    QTest::newRow("truncated") << whole.left(whole.size() * 6 / 10) << "the file ends early";
    QTest::newRow("scrambled") << fixtures::scrambledJpeg(whole) << "corrupt data";
}

void TestResizerCli::damagedOnStandardError() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString source = dir->filePath("damaged.jpg");
    QVERIFY(fixtures::writeBytes(source, bytes));
    const QString good = photo("good.jpg");
    for (const QStringList &decode : {QStringList(), QStringList{"--full-decode"}}) {
        const Outcome outcome = run(withOut({"--overwrite", "all", source, good}) + decode);
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(outcome.err, "resizer-cli: " + source + ": damaged: " + reason + '\n');
        QCOMPARE(results(), (QStringList{"damaged_150x150.jpg", "good_150x150.jpg"}));
    }
}

QTEST_GUILESS_MAIN(TestResizerCli)
#include "tst_resizercli.moc"
