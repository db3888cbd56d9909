#include "addpipeline.h"
#include "batchpipeline.h"
#include "enginefixtures.h"
#include "heifdecoder.h"
#include "keptshare.h"
#include "photo.h"
#include "photoprobe.h"
#include "pipelineruns.h"
#include "randomsource.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace engine;

namespace {

// How the photo was listed before the batch took it.
enum class Listed { Not, Header, Whole };

PhotoProbe probeOf(const QString &path, Listed listed) {
    if (listed == Listed::Header)
        return probePhoto(path);
    if (listed == Listed::Whole)
        return AddPipeline::readPath(path).photo.probe; // as the window adds it
    return PhotoProbe();
}

BatchSettings settingsInto(const QString &directory) {
    BatchSettings settings;
    settings.width = 120;
    settings.height = 90;
    settings.cutMethod = CutMethod::Random;
    settings.filter = ResizeFilter::Lanczos;
    settings.directory = directory;
    settings.nameTemplate = QStringLiteral("%filename%");
    return settings;
}

// The result's bytes, or the reason there is none.
QByteArray resultOf(const QString &path, Listed listed, const QString &directory) {
    QDir(directory).removeRecursively();
    QDir().mkpath(directory);
    seedRandom(11);
    const BatchReport report = pipelineruns::runToEnd(BatchPipeline(
        {BatchEntry(path, QString(), QString(), probeOf(path, listed))}, settingsInto(directory)));
    if (!report.failures.isEmpty())
        return report.failures.first().reason.toUtf8();
    const QStringList written = QDir(directory).entryList(QDir::Files);
    return written.size() == 1 ? fixtures::contentOf(directory + '/' + written.first())
                               : QByteArray("no single result");
}

bool reads(const char *format) {
    return QImageReader::supportedImageFormats().contains(format);
}

} // namespace

class TestPhotoProbe : public QObject {
    Q_OBJECT

  private slots:
    void listedLikeUnlisted_data();
    void listedLikeUnlisted();
    void goneSinceListed();
    void changedSinceListed();
    void unreadableNamesItsFormat_data();
    void unreadableNamesItsFormat();
    void keptForItsDecode_data();
    void keptForItsDecode();

  private:
    QTemporaryDir dir;
};

// What the listing learnt travels into the batch: a photo listed with its header
// alone, or with its header and metadata from one whole read, is written byte for
// byte as one the batch probes itself, turned, cropped and tagged alike.
void TestPhotoProbe::listedLikeUnlisted_data() {
    QTest::addColumn<QString>("path");
    for (int tag : {1, 6, 8})
        QTest::addRow("JPEG, orientation %d", tag) << fixtures::orientationFixture(tag);
    QTest::newRow("JPEG with metadata") << QStringLiteral(TEST_DATA_DIR "/metadata/tagged.jpg");
    if (heifSupported())
        QTest::newRow("HEIC, turned") << QStringLiteral(TEST_DATA_DIR "/heic/rotated.heic");
    QTest::newRow("PNG") << dir.filePath("photo.png");
    if (reads("tiff"))
        QTest::newRow("TIFF") << dir.filePath("photo.tif");
    QVERIFY(fixtures::noisy(QSize(300, 200)).save(dir.filePath("photo.png")));
    if (reads("tiff"))
        QVERIFY(fixtures::noisy(QSize(200, 300)).save(dir.filePath("photo.tif")));
}

void TestPhotoProbe::listedLikeUnlisted() {
    QFETCH(QString, path);
    const QString out = dir.filePath("out");
    const QByteArray unlisted = resultOf(path, Listed::Not, out);
    QVERIFY2(unlisted.size() > 100, unlisted.constData());
    QCOMPARE(resultOf(path, Listed::Header, out), unlisted);
    QCOMPARE(resultOf(path, Listed::Whole, out), unlisted);
}

// A photo removed after it was listed is told as a new probe would tell it.
void TestPhotoProbe::goneSinceListed() {
    const QString path = dir.filePath("gone.jpg");
    QVERIFY(fixtures::writeJpeg(path, fixtures::marked(QSize(160, 120))));
    for (const Listed listed : {Listed::Header, Listed::Whole}) {
        const PhotoProbe probe = probeOf(path, listed);
        QVERIFY(probe.header.problem.isEmpty());
        QVERIFY(QFile::copy(path, path + ".kept"));
        QVERIFY(QFile::remove(path));
        const BatchReport report = pipelineruns::runToEnd(BatchPipeline(
            {BatchEntry(path, QString(), QString(), probe)}, settingsInto(dir.filePath("out"))));
        QCOMPARE(report.failures.size(), 1);
        QCOMPARE(report.failures.first().reason, QString("the file does not exist"));
        QVERIFY(QFile::rename(path + ".kept", path));
    }
}

// A photo changed after it was listed (another program turned it and wrote new
// metadata) is probed and parsed again: its result is the new file's.
void TestPhotoProbe::changedSinceListed() {
    const QString path = dir.filePath("changed.jpg");
    const QString out = dir.filePath("out");
    for (const Listed listed : {Listed::Header, Listed::Whole}) {
        QFile::remove(path);
        QVERIFY(QFile::copy(fixtures::orientationFixture(1), path));
        const PhotoProbe probe = probeOf(path, listed);
        QFile::remove(path);
        QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/metadata/tagged.jpg"), path));
        const QByteArray unlisted = resultOf(path, Listed::Not, out);
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        seedRandom(11);
        const BatchReport report = pipelineruns::runToEnd(
            BatchPipeline({BatchEntry(path, QString(), QString(), probe)}, settingsInto(out)));
        QCOMPARE(report.written, 1);
        QCOMPARE(fixtures::contentOf(out + "/changed.jpg"), unlisted);
    }
}

// Content no format reads, and a JPEG that fails, are "not a readable JPEG" as
// ever; a file recognised as another format that then fails names that format.
void TestPhotoProbe::unreadableNamesItsFormat_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QVERIFY(fixtures::noisy(QSize(80, 60)).save(&png, "PNG"));
    QBuffer bmp;
    bmp.open(QIODevice::WriteOnly);
    QVERIFY(fixtures::noisy(QSize(20, 20)).save(&bmp, "BMP"));
    const QByteArray zeros(64, '\0');
    QTest::newRow("text") << QByteArray("not a picture\n") << "not a readable JPEG";
    QTest::newRow("BMP") << bmp.data() << "not a readable JPEG";
    QTest::newRow("JPEG cut in its header")
        << QByteArray("\xff\xd8\xff\xe0\x00", 5) + zeros << "not a readable JPEG";
    QTest::newRow("PNG cut after its header") << png.data().left(60) << "not a readable PNG";
    QTest::newRow("TIFF without directory")
        << QByteArray("II*\0", 4) + zeros
        << (reads("tiff") ? "not a readable TIFF" : "not a readable JPEG");
    QTest::newRow("WebP without frame")
        << QByteArray("RIFF\x30\0\0\0WEBPVP8 ", 16) + zeros
        << (reads("webp") ? "not a readable WebP" : "not a readable JPEG");
    QFile heic(QStringLiteral(TEST_DATA_DIR "/heic/rotated.heic"));
    QVERIFY(heic.open(QIODevice::ReadOnly));
    QTest::newRow("HEIC cut short")
        << heic.read(100) << (heifSupported() ? "not a readable HEIF" : "not a readable JPEG");
}

void TestPhotoProbe::unreadableNamesItsFormat() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    const QString path = dir.filePath("broken.jpg");
    QVERIFY(fixtures::writeBytes(path, bytes));
    for (const Listed listed : {Listed::Not, Listed::Header}) {
        const BatchReport report = pipelineruns::runToEnd(
            BatchPipeline({BatchEntry(path, QString(), QString(), probeOf(path, listed))},
                          settingsInto(dir.filePath("out"))));
        QCOMPARE(report.failures.size(), 1);
        QCOMPARE(report.failures.first().reason, problem);
    }
}

// A probe that read the whole file keeps it for the decode, which then opens
// nothing: the photo removed in between is still decoded, once. What is kept
// stays within its limit: a file that does not fit is read again.
void TestPhotoProbe::keptForItsDecode_data() {
    QTest::addColumn<qint64>("keptBefore"); // by other photos waiting
    QTest::addColumn<bool>("kept");
    QTest::newRow("room") << qint64(0) << true;
    QTest::newRow("limit reached") << KeptShare::mostLimit - 1000 << false;
}

void TestPhotoProbe::keptForItsDecode() {
    QFETCH(qint64, keptBefore);
    QFETCH(bool, kept);
    const auto share = std::make_shared<KeptShare>(KeptShare::mostLimit);
    const qint64 most = KeptShare::mostLimit / 4;
    for (qint64 other = 0; other < keptBefore; other += most)
        QVERIFY(share->take(qMin(most, keptBefore - other)));
    const QString path = dir.filePath("kept.jpg");
    QVERIFY(fixtures::writeJpeg(path, fixtures::marked(QSize(160, 120))));
    Photo photo(path);
    QVERIFY(photo.probeFile(share));
    QCOMPARE(photo.header().fullSize, QSize(160, 120));
    QVERIFY(QFile::remove(path));
    QCOMPARE(loadSource(path, photo.header(), false, false, photo.takeBytes()).image.isNull(), !kept);
    QVERIFY(loadSource(path, photo.header(), false, false, photo.takeBytes()).image.isNull()); // once
    QVERIFY(!share->take(most + 1));
    share->give(keptBefore);
    QCOMPARE(share->kept(), 0);
}

QTEST_MAIN(TestPhotoProbe)
#include "tst_photoprobe.moc"
