/*
 * Checks how a finished JPEG is put on disk by engine::writeResultFile: it either lands whole
 * under its name or is refused with a reason. After a refusal the file that was there before must
 * keep its content, and no temporary file may stay in the folder. The failures are real ones,
 * brought about with folder permissions, a process file size limit and a tiny mounted disk. Those
 * change the state of the process or the system, so they are undone before the outcome is checked.
 */
#include "enginefixtures.h"
#include "jpegencoder.h"
#include "resultwriter.h"

#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#endif

namespace {

using fixtures::contentOf;

engine::WriteResult writeJpeg(const QImage &image, const QString &path, int quality) {
    return engine::writeResultFile(path, engine::encodeJpeg(image, quality));
}

// Files left in a folder, to see that no temporary file stays behind.
QStringList entriesOf(const QString &folder) {
    // Folders are left out, so the "sub" folder of the refused writes does not show up in the
    // list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestResultWriter : public QObject {
    Q_OBJECT

  private slots:
    void writesDecodableJpeg_data();
    void writesDecodableJpeg();
    void refusedWrites_data();
    void refusedWrites();
    void unwritableFolder();
    void failedWriteKeepsExistingFile();
    void fullDiskSaysSo();
};

void TestResultWriter::writesDecodableJpeg_data() {
    QTest::addColumn<bool>("existing");
    QTest::newRow("new file") << false;
    QTest::newRow("replacing a file") << true;
}

void TestResultWriter::writesDecodableJpeg() {
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString path = dir.filePath("out.jpg");
    // In this row the write has to replace the old content completely; the checks after it are the
    // same for both rows.
    if (existing)
        QVERIFY(fixtures::writeBytes(path, "old content"));

    const QImage image = fixtures::marked(QSize(120, 80));
    const engine::WriteResult result = writeJpeg(image, path, 85);
    QVERIFY2(result.ok, qPrintable(result.reason));
    QVERIFY(result.reason.isEmpty());
    const QImage written(path);
    QCOMPARE(written.size(), QSize(120, 80));
    QVERIFY(fixtures::sameContent(written, image));
    QCOMPARE(entriesOf(dir.path()), QStringList{"out.jpg"});
    // The quality reaches the encoder.
    QVERIFY(engine::encodeJpeg(fixtures::noisy(QSize(200, 200)), 10).size() <
            engine::encodeJpeg(fixtures::noisy(QSize(200, 200)), 95).size());
    // A null image has nothing to encode and gives empty bytes.
    QVERIFY(engine::encodeJpeg(QImage(), 75).isEmpty());
}

void TestResultWriter::refusedWrites_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing folder") << "nowhere/out.jpg"
                                    << "the folder does not exist";
    // The path's parent exists but is a file, which counts as a missing folder.
    QTest::newRow("file as folder") << "old.jpg/out.jpg"
                                    << "the folder does not exist";
    QTest::newRow("folder of that name") << "sub"
                                         << "a folder has that name";
}

void TestResultWriter::refusedWrites() {
    QFETCH(QString, name);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    QVERIFY(fixtures::writeBytes(dir.filePath("old.jpg"), "old content"));
    const engine::WriteResult result =
        writeJpeg(fixtures::marked(QSize(20, 20)), dir.filePath(name), 75);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, reason);
    QCOMPARE(contentOf(dir.filePath("old.jpg")), QByteArray("old content"));
    QCOMPARE(entriesOf(dir.path()), QStringList{"old.jpg"});
}

void TestResultWriter::unwritableFolder() {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.jpg");
    QVERIFY(fixtures::writeBytes(path, "old content"));
    // The folder can be read and entered but not written, so no entry can be added to it or
    // replaced in it.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
    // The old file itself is writable for others, so the refusal has to come from the folder and
    // not from the file.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOther | QFileDevice::WriteOther));
    engine::WriteResult result;
    {
        // The object lives for this block alone, so the write happens under it while the
        // permissions below are restored after it is gone.
        fixtures::RunAsNobody nobody;
        result = writeJpeg(fixtures::marked(QSize(20, 20)), path, 75);
    }
    // Comes before the checks, because a failing QVERIFY or QCOMPARE returns at once and would
    // leave a locked folder that the temporary directory may not be able to remove.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner));
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, QString("the folder is not writable"));
    QCOMPARE(contentOf(path), QByteArray("old content"));
}

void TestResultWriter::failedWriteKeepsExistingFile() {
#ifdef Q_OS_LINUX
    QTemporaryDir dir;
    const QString path = dir.filePath("out.jpg");
    const QByteArray old(1000, 'o');
    QVERIFY(fixtures::writeBytes(path, old));
    const QByteArray result = engine::encodeJpeg(fixtures::noisy(QSize(400, 400)), 95);
    // Makes sure the result is well above the 32 KiB limit set below, or the write would succeed
    // and the test would show nothing.
    QVERIFY(result.size() > 64 * 1024);

    // The write stops part way, as on a full disk.
    rlimit saved;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Just the soft limit is lowered, so it can be raised again afterwards without special rights.
    small.rlim_cur = 32 * 1024;
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error instead, so this must come before the limit is set.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const engine::WriteResult written = engine::writeResultFile(path, result);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The signal is restored after the limit, so that it stays ignored for as long as the small
    // limit is in force.
    std::signal(SIGXFSZ, previous);

    QVERIFY(!written.ok);
    QVERIFY(!written.reason.isEmpty());
    QCOMPARE(contentOf(path), old);
    QCOMPARE(entriesOf(dir.path()), QStringList{"out.jpg"});
#else
    QSKIP("needs a file size limit");
#endif
}

// A disk of 64 KiB, made where the test may mount one: a result that does not
// fit is refused as such, and the file there stays whole.
void TestResultWriter::fullDiskSaysSo() {
#ifdef Q_OS_LINUX
    QTemporaryDir dir;
    const QByteArray disk = QFile::encodeName(dir.path());
    // The mount hides the temporary directory behind a disk of 65536 bytes. It usually needs root
    // rights, so the test is skipped where it is refused.
    if (::mount("tmpfs", disk, "tmpfs", 0, "size=64k") != 0)
        QSKIP("needs a small disk of its own (mounting a tmpfs)");
    const QString path = dir.filePath("out.jpg");
    const bool old = fixtures::writeBytes(path, "old content");
    // 200000 bytes are about three times what the disk holds. They need not be a JPEG, as the
    // writer takes them as they are.
    const engine::WriteResult written = engine::writeResultFile(path, QByteArray(200000, 'r'));
    // Everything is read before the unmount, since the files vanish with the disk. The checks wait
    // until after it, because a failing one would return early and leave the disk mounted.
    const QStringList left = entriesOf(dir.path());
    const QByteArray kept = contentOf(path);
    ::umount(disk);
    QVERIFY(old);
    QVERIFY(!written.ok);
    QCOMPARE(written.reason, QString("the disk is full"));
    QCOMPARE(kept, QByteArray("old content"));
    QCOMPARE(left, QStringList{"out.jpg"});
#else
    QSKIP("needs a disk of its own");
#endif
}

QTEST_MAIN(TestResultWriter)
#include "tst_resultwriter.moc"
