#include "clirun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#include <csignal>
#include <memory>

namespace {

using Outcome = clirun::Outcome;

#ifndef Q_OS_WIN
// The kind of node at path as the system has it (S_IFIFO, S_IFCHR, S_IFREG), 0 for none.
unsigned nodeKind(const QString &path) {
    struct stat status = {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}
#endif

#ifndef Q_OS_WIN
// What a terminal shows, read from its master side; the line discipline adds \r.
QByteArray shown(int master) {
    QByteArray text;
    char buffer[4096];
    fcntl(master, F_SETFL, O_NONBLOCK);
    for (ssize_t got; (got = read(master, buffer, sizeof buffer)) > 0;)
        text.append(buffer, got);
    return text.replace("\r\n", "\n");
}
#endif

QJsonArray photosIn(const QByteArray &json) {
    return QJsonDocument::fromJson(json)["photos"].toArray();
}

QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Where the manifest goes and what it says when a run ends other than plainly:
// into special files, refused places, after a signal or a hard kill in the
// middle of a write.
class TestResizerCliManifest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void specialFiles_data();
    void specialFiles();
    void placeRefused_data();
    void placeRefused();
    void warnings();
    void stopSignal_data();
    void stopSignal();
    void killedMidWrite_data();
    void killedMidWrite();

  private:
    Outcome run(const QStringList &arguments);
    Outcome runSignalled(const QString &of, int signal, const QStringList &arguments);
    QString photo(const QString &name, const QSize &size, bool noisy = false);
    QStringList results() const { return QDir(dir->filePath("out")).entryList(QDir::Files); }
    QString result(const QString &name) const { return dir->filePath("out/" + name); }
    QString deviceNode(const QString &name, int minor);
    bool makeReadOnly(const QString &folder);

    std::unique_ptr<QTemporaryDir> dir;
};

void TestResizerCliManifest::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(dir->path()).mkdir("out"));
}

Outcome TestResizerCliManifest::run(const QStringList &arguments) {
    return clirun::run(dir->path(), QStringList{"--dir", dir->filePath("out")} + arguments);
}

// A run with the signal arriving in the middle of the first such write.
Outcome TestResizerCliManifest::runSignalled(const QString &of, int signal,
                                             const QStringList &arguments) {
#ifdef MIDWRITE
    qputenv("LD_PRELOAD", MIDWRITE);
    qputenv("MIDWRITE_OF", of.toLatin1());
    qputenv("MIDWRITE_SIGNAL", QByteArray::number(signal));
    const Outcome outcome = run(arguments);
    qunsetenv("LD_PRELOAD");
    qunsetenv("MIDWRITE_OF");
    qunsetenv("MIDWRITE_SIGNAL");
    return outcome;
#else
    Q_UNUSED(of);
    Q_UNUSED(signal);
    Q_UNUSED(arguments);
    return Outcome();
#endif
}

QString TestResizerCliManifest::photo(const QString &name, const QSize &size, bool noisy) {
    return clirun::photo(dir->path(), name, size, noisy);
}

// A null or full device of the test's own where it may make one (as root, so
// that a fault could not replace the machine's), else the machine's.
QString TestResizerCliManifest::deviceNode(const QString &name, int minor) {
#ifndef Q_OS_WIN
    const QString own = dir->filePath(name);
    if (geteuid() != 0)
        return "/dev/" + name;
    if (mknod(QFile::encodeName(own).constData(), S_IFCHR | 0666, makedev(1, minor)) != 0)
        return QString();
    QFile probe(own);
    return probe.open(QIODevice::WriteOnly) ? own : QString();
#else
    Q_UNUSED(name);
    Q_UNUSED(minor);
    return QString();
#endif
}

// No new file can be made in folder: its permissions, or for root an immutable flag.
bool TestResizerCliManifest::makeReadOnly(const QString &folder) {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const auto takesFile = [&folder] {
        QFile probe(folder + "/probe");
        const bool taken = probe.open(QIODevice::WriteOnly);
        probe.remove();
        return taken;
    };
    if (!takesFile())
        return true;
    return QProcess::execute("chattr", {"+i", folder}) == 0 && !takesFile();
}

void TestResizerCliManifest::specialFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("a FIFO with a reader") << "fifo" << 0 << QString();
    QTest::newRow("a terminal") << "terminal" << 0 << QString();
    QTest::newRow("the null device") << "null" << 0 << QString();
    QTest::newRow("a full device") << "full" << 1 << "was not written: ";
}

// A FIFO, a terminal or a device takes the manifest as a stream and stays what it was;
// a device that takes nothing fails the run with the reason.
void TestResizerCliManifest::specialFiles() {
#ifdef Q_OS_WIN
    QSKIP("FIFOs and device nodes are Unix's");
#else
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QString target = dir->filePath("fifo");
    QProcess reader;
    const int master = kind == "terminal" ? posix_openpt(O_RDWR | O_NOCTTY) : -1;
    const auto closed = qScopeGuard([master] {
        if (master >= 0)
            close(master);
    });
    if (kind == "fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        reader.start("cat", {target});
        QVERIFY(reader.waitForStarted());
    } else if (kind == "terminal") {
        QVERIFY(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
        target = QFile::decodeName(ptsname(master));
    } else {
        target = deviceNode(kind, kind == "null" ? 3 : 7);
        if (target.isEmpty())
            QSKIP("no device node of the test's own can be made and opened here");
    }
    const unsigned before = nodeKind(target);
    const Outcome outcome =
        run({"--long-edge", "100", "--manifest", target, photo("a.jpg", QSize(400, 300))});
    QCOMPARE(outcome.exitCode, exitCode);
    QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
    if (!message.isEmpty())
        QVERIFY2(!outcome.err.trimmed().endsWith("written:"), qPrintable(outcome.err));
    QCOMPARE(nodeKind(target), before);
    QCOMPARE(results(), QStringList{"a_100x75.jpg"});
    if (kind != "fifo" && kind != "terminal")
        return;
    QVERIFY(kind == "terminal" || reader.waitForFinished(60000));
    const QJsonArray photos =
        photosIn(kind == "terminal" ? shown(master) : reader.readAllStandardOutput());
    QCOMPARE(photos.size(), 1);
    QCOMPARE(photos[0]["results"][0]["path"].toString(), result("a_100x75.jpg"));
#endif
}

void TestResizerCliManifest::placeRefused_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    QTest::newRow("in a read-only folder")
        << "ro/m.json"
        << "the folder of the manifest ro/m.json cannot be written to";
    QTest::newRow("a folder") << "out"
                              << "the manifest out is a folder";
    QTest::newRow("in no folder") << "gone/m.json"
                                  << "the folder of the manifest";
}

// A place the manifest cannot go is bad usage, found before any result is written.
void TestResizerCliManifest::placeRefused() {
    QFETCH(QString, target);
    QFETCH(QString, message);
    const QString folder = dir->filePath("ro");
    QVERIFY(QDir(dir->path()).mkdir("ro"));
    const auto writable = qScopeGuard([&folder] {
        QProcess::execute("chattr", {"-i", folder});
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (target.startsWith("ro/") && !makeReadOnly(folder))
        QSKIP("this machine lets the test write into any folder");
    const Outcome outcome =
        run({"--long-edge", "100", "--manifest", target, photo("a.jpg", QSize(400, 300))});
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
    QCOMPARE(results(), QStringList());
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A damaged photo's results, and one without some metadata, are not listed as
// clean: each result names its warnings, a damaged photo its damage; a clean
// result has neither, and the fields of before are as they were.
void TestResizerCliManifest::warnings() {
    const QString cut = photo("cut.jpg", QSize(400, 300), true);
    QByteArray whole = contents(cut);
    QVERIFY(writeFile(cut, whole.left(whole.size() / 2)));
    const QString tagged = QStringLiteral(TEST_DATA_DIR "/metadata/tagged.jpg");
    const Outcome outcome =
        run({"--long-edge", "100", "--output-format", "webp,jpeg", "--manifest", "-", cut, tagged});
    QCOMPARE(outcome.exitCode, 1);
    const QJsonArray photos = photosIn(outcome.out);
    QCOMPARE(photos.size(), 2);
    const QString damage = photos[0]["damaged"].toString();
    QVERIFY2(!damage.isEmpty() && outcome.err.contains("damaged: " + damage),
             qPrintable(outcome.err));
    for (const QJsonValue one : photos[0]["results"].toArray()) {
        QCOMPARE(one["warnings"].toArray(), QJsonArray{"damaged: " + damage});
        QCOMPARE(one["bytes"].toInteger(), QFileInfo(one["path"].toString()).size());
    }
    const QJsonArray made = photos[1]["results"].toArray();
    QCOMPARE(made.size(), 2);
    QVERIFY(!photos[1].toObject().contains("damaged"));
    QCOMPARE(made[0]["format"].toString(), "webp");
    const QString leftOut = made[0]["warnings"][0].toString();
    QVERIFY2(leftOut.startsWith("written without the IPTC"), qPrintable(leftOut));
    QVERIFY(outcome.err.contains(leftOut.mid(QString("written without ").size())));
    QCOMPARE(made[1].toObject().keys(),
             (QStringList{"bytes", "format", "height", "path", "width"}));
}

void TestResizerCliManifest::stopSignal_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("SIGTERM") << int(SIGTERM) << 143;
    QTest::newRow("SIGINT") << int(SIGINT) << 130;
}

// A signal to stop while the first result is written: the photos started are
// completed, the manifest names them and every result there is, and the status
// tells the signal.
void TestResizerCliManifest::stopSignal() {
#ifndef MIDWRITE
    QSKIP("no preloaded writer on this platform");
#endif
    QFETCH(int, signal);
    QFETCH(int, exitCode);
    QStringList photos;
    for (int i = 0; i < 8; ++i)
        photos << photo(QString("p%1.jpg").arg(i), QSize(400, 300));
    const Outcome outcome =
        runSignalled("jpeg", signal,
                     QStringList{"-j", "1", "--long-edge", "100", "--manifest", "m.json"} + photos);
    QCOMPARE(outcome.exitCode, exitCode);
    QVERIFY2(outcome.err.contains("interrupted"), qPrintable(outcome.err));
    const QJsonArray listed = photosIn(contents(dir->filePath("m.json")));
    QVERIFY(listed.size() >= 1 && listed.size() < photos.size());
    QSet<QString> named;
    for (const QJsonValue one : listed) {
        const QJsonObject made = one["results"][0].toObject();
        QCOMPARE(QImage(made["path"].toString()).size(), QSize(100, 75));
        named << QFileInfo(made["path"].toString()).fileName();
    }
    const QStringList there = results();
    QCOMPARE(QSet<QString>(there.cbegin(), there.cend()), named);
}

void TestResizerCliManifest::killedMidWrite_data() {
    QTest::addColumn<QString>("of");
    QTest::newRow("a result") << "jpeg";
    QTest::newRow("the manifest") << "manifest";
}

// Killed hard in the middle of a write: what was there before is as it was,
// nothing is half written and no temporary file is left. (Linux's file systems
// take unnamed temporary files; elsewhere a named one would be left.)
void TestResizerCliManifest::killedMidWrite() {
#ifndef MIDWRITE
    QSKIP("no preloaded writer on this platform");
#else
    QFETCH(QString, of);
    const QByteArray oldResult = "an earlier result", oldManifest = "an earlier manifest";
    QVERIFY(writeFile(result("a_100x75.jpg"), oldResult));
    QVERIFY(writeFile(dir->filePath("m.json"), oldManifest));
    const QString a = photo("a.jpg", QSize(400, 300));
    const Outcome outcome = runSignalled(
        of, SIGKILL, {"--long-edge", "100", "--overwrite", "all", "--manifest", "m.json", a});
    QCOMPARE(outcome.exitCode, -1);
    QCOMPARE(results(), QStringList{"a_100x75.jpg"});
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"a.jpg", "m.json"}));
    QCOMPARE(contents(dir->filePath("m.json")), oldManifest);
    if (of == "jpeg")
        QCOMPARE(contents(result("a_100x75.jpg")), oldResult);
    else
        QCOMPARE(QImage(result("a_100x75.jpg")).size(), QSize(100, 75));
#endif
}

QTEST_GUILESS_MAIN(TestResizerCliManifest)
#include "tst_resizerclimanifest.moc"
