#include "../engine/enginefixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#ifdef __SANITIZE_ADDRESS__
// The sanitiser runtime's, as its allocator_interface.h declares it (not installed here).
extern "C" void __sanitizer_purge_allocator();
#endif

namespace {

// What a resizer-cli run took: its status (-1 when it did not exit) and the
// most memory it had resident at once, in bytes.
struct Peak {
    int status = -1;
    qint64 resident = 0;
};

#ifdef Q_OS_UNIX
// Run alone as a child of its own, so that wait4 tells its peak and no other's.
Peak measured(const QStringList &arguments, int budgetMib) {
    const QByteArray program =
        (QCoreApplication::applicationDirPath() + "/resizer-cli").toLocal8Bit();
    std::vector<QByteArray> words{program};
    for (const QString &argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const QByteArray budget = QByteArray::number(budgetMib);
    // AddressSanitizer's quarantine holds freed memory back on purpose: not the program's.
    const QByteArray asan =
        qgetenv("ASAN_OPTIONS") + ":quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
#ifdef __SANITIZE_ADDRESS__
    // A child's peak counts what its parent had resident at the fork: here also
    // what the sanitiser held back of this process's freed memory.
    __sanitizer_purge_allocator();
#endif
    const pid_t child = fork();
    if (child == 0) {
        const int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, 0);
        dup2(nothing, 1);
        dup2(nothing, 2);
        if (budgetMib > 0)
            setenv("RESIZER_MEMORY_BUDGET_MIB", budget.constData(), 1);
        else
            unsetenv("RESIZER_MEMORY_BUDGET_MIB");
        setenv("ASAN_OPTIONS", asan.constData(), 1);
        execv(argv.front(), argv.data());
        _exit(127);
    }
    Peak peak;
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return peak;
    peak.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    peak.resident = qint64(usage.ru_maxrss) * 1024; // Linux counts kilobytes
    return peak;
}
#endif

[[maybe_unused]] QString heifEncoder() {
    return QStandardPaths::findExecutable("heif-enc");
}

// A photo that does not compress away, so that its decode is as large as its pixels.
[[maybe_unused]] QStringList copies(const QString &first, int count) {
    QStringList paths{first};
    const QFileInfo info(first);
    for (int i = 1; i < count; ++i) {
        paths << info.dir().filePath(
            QString("%1_%2.%3").arg(info.baseName()).arg(i).arg(info.suffix()));
        QFile::copy(first, paths.last());
    }
    return paths;
}

} // namespace

// The memory budget is what a run of resizer-cli really holds: its peak
// resident memory, less that of a run that holds almost nothing, stays within
// the budget with room for the allocator's own. Each row runs more photos at
// once than the budget has room for, so a budget that counts too little (a
// decode under-estimated, results left out) lets them all run and passes it.
class TestResizerCliBudget : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void peakWithinBudget_data();
    void peakWithinBudget();
    void lengthsClaimed_data();
    void lengthsClaimed();

  private:
    QString source(const QString &kind);

    QTemporaryDir dir;
    qint64 baseline = 0;
};

void TestResizerCliBudget::initTestCase() {
#ifndef Q_OS_UNIX
    QSKIP("the peak of a child is measured with wait4");
#else
    const QString tiny = dir.filePath("tiny.jpg");
    QVERIFY(fixtures::writeJpeg(tiny, fixtures::noisy(QSize(16, 16))));
    QVERIFY(QDir(dir.path()).mkdir("tiny"));
    const Peak peak = measured({"-d", dir.filePath("tiny"), "-W", "8", "-H", "8", tiny}, 1024);
    QCOMPARE(peak.status, 0);
    baseline = peak.resident;
#endif
}

// Made once, the first time a row needs it.
QString TestResizerCliBudget::source(const QString &kind) {
    const QString path = dir.filePath(kind);
    if (QFile::exists(path))
        return path;
    if (kind == "photo.jpg")
        fixtures::writeJpeg(path, fixtures::noisy(QSize(3000, 2000)));
    else if (kind == "small.jpg")
        fixtures::writeJpeg(path, fixtures::noisy(QSize(400, 300)));
    else if (kind == "strip.png")
        fixtures::noisy(QSize(4, 60000)).save(path, "PNG");
    else if (kind == "photo.heic" && !heifEncoder().isEmpty()) {
        const QString jpeg = dir.filePath("for-heic.jpg");
        fixtures::writeJpeg(jpeg, fixtures::noisy(QSize(2400, 1600)));
        QProcess::execute(heifEncoder(), {"-q", "50", "-o", path, jpeg});
    }
    return QFile::exists(path) ? path : QString();
}

void TestResizerCliBudget::peakWithinBudget_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("photos");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("budgetMib"); // 0: the default, 1 GiB
    // A 3000 x 2000 JPEG decoded whole, 24 MB each; at half its size it is
    // decoded at its own size too.
    QTest::newRow("JPEG, whole") << "photo.jpg" << 8
                                 << QStringList{"--full-decode", "-W", "8", "-H", "8"} << 96;
    QTest::newRow("JPEG") << "photo.jpg" << 8 << QStringList{"-W", "1200", "-H", "800"} << 96;
    // libheif's planes and the RGB copy of a 2400 x 1600 photo, about 44 MB each.
    QTest::newRow("HEIC") << "photo.heic" << 6 << QStringList{"-W", "100", "-H", "100"} << 128;
    // Eight sizes of 48 MB down to 33 MB from one decode, each with its file.
    QTest::newRow("enlarged, several sizes")
        << "small.jpg" << 2 << QStringList{"--long-edge", "4000,3900,3800,3700,3600,3500,3400,3300"}
        << 200;
    // Ten sizes of 170 MB down to 135 MB, all at once 1.6 GB.
    QTest::newRow("default budget, enlarged sizes")
        << "small.jpg" << 1
        << QStringList{"--long-edge", "8000,7900,7800,7700,7600,7500,7400,7300,7200,7100"} << 0;
    // The whole would be 300 x 4500000: only the crop is scaled.
    QTest::newRow("enlarged, cut first")
        << "strip.png" << 1 << QStringList{"--cut", "Middle", "-W", "300", "-H", "300"} << 16;
}

void TestResizerCliBudget::peakWithinBudget() {
#ifdef Q_OS_UNIX
    QFETCH(QString, kind);
    QFETCH(int, photos);
    QFETCH(QStringList, arguments);
    QFETCH(int, budgetMib);
    const QString first = source(kind);
    if (first.isEmpty())
        QSKIP("heif-enc is needed to make the HEIC photo");
    const QString out = dir.filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(out));
    const QStringList paths = copies(first, photos);
    const Peak peak = measured(QStringList{"-j", "8", "-d", out} + arguments + paths, budgetMib);
    QCOMPARE(peak.status, 0);
    QVERIFY(!QDir(out).isEmpty());
    const qint64 budget = qint64(budgetMib > 0 ? budgetMib : 1024) << 20;
    const qint64 held = peak.resident - baseline;
    qInfo("held %lld MiB at the most, of a budget of %lld MiB", held >> 20, budget >> 20);
    QVERIFY2(held <= budget + budget / 4, qPrintable(QString::number(held >> 20)));
#endif
}

// A chunk's length is a claim, never taken at its word: a file of a few bytes
// claiming gigabytes is read through and refused. The fuzzer's find: an 83-byte
// PNG whose text chunk, after a short profile chunk, claims 1.7 GB.
void TestResizerCliBudget::lengthsClaimed_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray found = QByteArray::fromHex(
        "89504e470d0a1a0a0000000d49484452000000140000000c1002000000bdfed6ef00000004694343500"
        "0003a37383a362b66007932695458743032372d30312d6a706567303354310000b1b645ae4469545874");
    QTest::newRow("PNG, a text chunk of 1.7 GB") << found;
    QTest::newRow("PNG, a compressed text chunk of 1.7 GB")
        << QByteArray(found).replace("iTXt", "zTXt");
}

void TestResizerCliBudget::lengthsClaimed() {
#ifdef Q_OS_UNIX
    QFETCH(QByteArray, bytes);
    const QString path = dir.filePath("claimed.png");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    const Peak peak = measured({"-d", dir.filePath("tiny"), "-W", "8", "-H", "8", path}, 0);
    QCOMPARE(peak.status, 1);
    const qint64 held = peak.resident - baseline;
    QVERIFY2(held < qint64(64) << 20, qPrintable(QString::number(held >> 20)));
#endif
}

QTEST_GUILESS_MAIN(TestResizerCliBudget)
#include "tst_resizerclibudget.moc"
