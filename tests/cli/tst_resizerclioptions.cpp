/*
 * Runs the command line on generated photos and checks what an option led to: the files in the
 * output folder, their pixel size, their date or the error text. Each test row starts from a new
 * temporary folder, which the photo, run and result helpers share through dir. The slots ending in
 * _data supply the rows for the slots of the same name.
 */
#include "clirun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <utime.h>
#endif

#include <memory>

using Outcome = clirun::Outcome;

// What the command line takes beyond the plain spellings: choices in any case,
// byte sizes in their units, and a photo's date however early.
class TestResizerCliOptions : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void keepDate_data();
    void keepDate();
    void choicesInAnyCase_data();
    void choicesInAnyCase();
    void byteSizes_data();
    void byteSizes();

  private:
    Outcome run(const QStringList &arguments);
    QString photo(const QString &name, const QSize &size, bool noisy = false);
    QStringList results() const { return QDir(dir->filePath("out")).entryList(QDir::Files); }
    QString result(const QString &name) const { return dir->filePath("out/" + name); }

    std::unique_ptr<QTemporaryDir> dir;
};

void TestResizerCliOptions::init() {
    // Qt Test calls init before each data row. The assignment destroys the previous QTemporaryDir,
    // which removes its folder, so results of one row can't be counted in the next.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(dir->path()).mkdir("out"));
}

Outcome TestResizerCliOptions::run(const QStringList &arguments) {
    return clirun::run(dir->path(), QStringList{"--dir", dir->filePath("out")} + arguments);
}

QString TestResizerCliOptions::photo(const QString &name, const QSize &size, bool noisy) {
    return clirun::photo(dir->path(), name, size, noisy);
}

// Zero and one second are the very start of Unix time, where a valid date is easily mistaken for
// none; the third row is an ordinary date.
void TestResizerCliOptions::keepDate_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("1970-01-01 00:00:00") << qint64(0);
    QTest::newRow("1970-01-01 00:00:01") << qint64(1);
    QTest::newRow("2001-09-09 01:46:40") << qint64(1000000000);
}

// The result's modification time is the photo's, as the system reads both.
void TestResizerCliOptions::keepDate() {
#ifdef Q_OS_WIN
    QSKIP("the dates are read with stat()");
#else
    QFETCH(qint64, seconds);
    const QString a = photo("a.jpg", QSize(400, 300));
    const struct utimbuf times = {time_t(seconds), time_t(seconds)};
    // The date is set after the photo is written, as writing would move it to the present.
    QCOMPARE(utime(QFile::encodeName(a).constData(), &times), 0);
    QCOMPARE(run({"--long-edge", "100", "--keep-date", a}).exitCode, 0);
    struct stat status = {};
    QCOMPARE(stat(QFile::encodeName(result("a_100x75.jpg")).constData(), &status), 0);
    QCOMPARE(qint64(status.st_mtime), seconds);
#endif
}

void TestResizerCliOptions::choicesInAnyCase_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QSize>("size");
    // A 400x300 photo fitted into this box is scaled by 100/400 to 100x75, while cutting or
    // padding fills the full 100x100. The file name carries the box in both cases, so only the
    // size column tells them apart.
    const QStringList box{"-W", "100", "-H", "100"};
    QTest::newRow("cut middle") << box + QStringList{"--cut", "middle"}
                                << QStringList{"a_100x100.jpg"} << QSize(100, 100);
    QTest::newRow("cut SMART") << box + QStringList{"--cut", "SMART"}
                               << QStringList{"a_100x100.jpg"} << QSize(100, 100);
    // The output folder is empty at this point, so the two overwrite rows show that the word is
    // accepted, not what happens to an existing file.
    QTest::newRow("overwrite ALL") << box + QStringList{"--overwrite", "ALL"}
                                   << QStringList{"a_100x100.jpg"} << QSize(100, 75);
    QTest::newRow("overwrite None") << box + QStringList{"--overwrite", "None"}
                                    << QStringList{"a_100x100.jpg"} << QSize(100, 75);
    QTest::newRow("filter Smooth") << box + QStringList{"--filter", "Smooth"}
                                   << QStringList{"a_100x100.jpg"} << QSize(100, 75);
    QTest::newRow("filter LANCZOS") << box + QStringList{"--filter", "LANCZOS"}
                                    << QStringList{"a_100x100.jpg"} << QSize(100, 75);
    // The names are expected in the order QDir sorts them, jpg before webp, not in the order the
    // formats are given.
    QTest::newRow("output format WebP,JPEG")
        << box + QStringList{"--output-format", "WebP,JPEG"}
        << QStringList{"a_100x100.jpg", "a_100x100.webp"} << QSize(100, 75);
    QTest::newRow("pad White") << box + QStringList{"--pad", "White"}
                               << QStringList{"a_100x100.jpg"} << QSize(100, 100);
}

// A choice is the same in any case: taken, and doing what its usual spelling does.
void TestResizerCliOptions::choicesInAnyCase() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    QFETCH(QSize, size);
    const Outcome outcome = run(arguments + QStringList{photo("a.jpg", QSize(400, 300))});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(results(), expected);
    // An image that can't be read has size 0x0 and fails here too; for the WebP result, Qt needs
    // its WebP image plugin.
    for (const QString &name : expected)
        QCOMPARE(QImage(result(name)).size(), size);
}

void TestResizerCliOptions::byteSizes_data() {
    QTest::addColumn<QString>("size");
    QTest::addColumn<qint64>("bytes");
    // A bare k or kB counts in thousands and KiB in 1024s, whatever the case of the letters.
    for (const char *kilo : {"1k", "1K", "1kB", "1KB", "1kb"})
        QTest::newRow(kilo) << kilo << qint64(1000);
    for (const char *kibi : {"1KiB", "1kib", "1KIB"})
        QTest::newRow(kibi) << kibi << qint64(1024);
    // Fractions keep the limits for the larger units tiny, as the test needs a limit the photo
    // can't meet: 0.002 x 1000000 is 2000, and 0.002 x 1048576 comes to 2097 whole bytes.
    QTest::newRow("0.002M") << "0.002M" << qint64(2000);
    QTest::newRow("0.002MB") << "0.002MB" << qint64(2000);
    QTest::newRow("0.002mb") << "0.002mb" << qint64(2000);
    QTest::newRow("0.002MiB") << "0.002MiB" << qint64(2097); // 2097.152
    QTest::newRow("1.5KiB") << "1.5KiB" << qint64(1536);
    QTest::newRow("1500") << "1500" << qint64(1500);
    QTest::newRow("1500B") << "1500B" << qint64(1500);
}

// A noisy photo fits in no such size, and the refusal names the limit in bytes.
void TestResizerCliOptions::byteSizes() {
    QFETCH(QString, size);
    QFETCH(qint64, bytes);
    // The box is the photo's own size and noise compresses badly, so the result stays far above
    // the largest limit, 2097 bytes. Exit code 1 rather than the 2 of a usage error shows that the
    // size was understood.
    const Outcome outcome = run({"-W", "400", "-H", "300", "--strip-metadata", "--max-size", size,
                                 photo("a.jpg", QSize(400, 300), true)});
    QCOMPARE(outcome.exitCode, 1);
    const QString limit = QString("does not fit in %1 bytes").arg(bytes);
    QVERIFY2(outcome.err.contains(limit), qPrintable(outcome.err));
    QCOMPARE(results(), QStringList());
}

QTEST_GUILESS_MAIN(TestResizerCliOptions)
#include "tst_resizerclioptions.moc"
