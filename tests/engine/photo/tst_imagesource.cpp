/*
 * Checks how photos are probed, loaded, shrunk and refused: the header probe, the full and scaled
 * loaders, the row image with its thumbnail, and the scan for a JPEG's end. The tests write their
 * files into one temporary directory that lives as long as the test object, and several run the
 * same file through more than one reader to see that they agree. initTestCase has to run first,
 * since it loads the upright picture the orientation test compares with. The test that swaps a
 * file under a fixed name removes it again, so that its next data row can write there.
 */
#include "enginefixtures.h"
#include "enginetestmain.h"
#include "imagesource.h"

#include "jpegcheck.h"
#include "naming.h"
#include "scaledsource.h"

#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestImageSource : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void orientationApplied_data();
    void orientationApplied();
    void rowDecodeScale_data();
    void rowDecodeScale();
    void badSources_data();
    void badSources();
    void changedAfterProbe_data();
    void changedAfterProbe();
    void damagedFileIsReported_data();
    void damagedFileIsReported();
    void nonPhotoFormatIsNotListed();
    void largePhotoLoads();
    void unreadableFile();
    void streamEnd_data();
    void streamEnd();

  private:
    // Shared by the tests, so a file name used twice is overwritten: badSources and
    // nonPhotoFormatIsNotListed both write bmp.jpg, each a BMP of its own.
    QTemporaryDir dir;
    // The fixture for orientation 1 as Qt loads it, set in initTestCase; the reference for the
    // eight orientation rows.
    QImage upright;
};

void TestImageSource::initTestCase() {
    QVERIFY(dir.isValid());
    upright = QImage(fixtures::orientationFixture(1));
    QCOMPARE(upright.size(), QSize(1800, 1200));
    // The comparison has to tell a mirrored picture apart.
    QVERIFY(!fixtures::sameContent(upright.mirrored(true, false), upright));
    QVERIFY(!fixtures::sameContent(upright.mirrored(false, true), upright));
}

void TestImageSource::orientationApplied_data() {
    QTest::addColumn<int>("tag");
    // EXIF defines the values 1 to 8; 5 to 8 also swap width and height, so the sizes compared in
    // the test show that the rotation reaches fullSize too.
    for (int tag = 1; tag <= 8; ++tag)
        QTest::addRow("orientation %d", tag) << tag;
}

void TestImageSource::orientationApplied() {
    QFETCH(int, tag);
    const QString path = fixtures::orientationFixture(tag);

    const engine::SourceImage source = engine::loadSource(path);
    QVERIFY2(source.problem.isEmpty(), qPrintable(source.problem));
    QVERIFY(!source.damaged);
    QCOMPARE(source.fullSize, QSize(1800, 1200));
    QCOMPARE(source.image.size(), QSize(1800, 1200));
    QVERIFY(fixtures::sameContent(source.image, upright));

    const engine::RowImage row = engine::readRowImage(path);
    QVERIFY(row.readable);
    QCOMPARE(row.fullSize, QSize(1800, 1200));
    QCOMPARE(row.decoded.size(), QSize(225, 150)); // one eighth, upright
    QVERIFY(fixtures::sameContent(row.decoded, upright));
    const QImage thumbnail = engine::makeThumbnail(row.decoded);
    // Scaled to 24 high with the proportions kept: 225 x 24 / 150 = 36.
    QCOMPARE(thumbnail.size(), QSize(36, 24));
    QVERIFY(fixtures::sameContent(thumbnail, upright));
}

// The row decode is expected at one eighth, rounded down, when both sides are long enough, else at
// full size. The limit for the shorter side lies between 775 and 776 pixels: 776 / 8 = 97 is
// decoded at an eighth, while 775 / 8 = 96.875 falls below 97 and stays whole.
void TestImageSource::rowDecodeScale_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("decoded");

    QTest::newRow("large") << QSize(4000, 3000) << QSize(500, 375);
    // The long side alone would do, 1600 / 8 = 200, but 700 / 8 = 87.5 does not, so the whole
    // picture is decoded.
    QTest::newRow("one side too short") << QSize(1600, 700) << QSize(1600, 700);
    QTest::newRow("smallest eighth") << QSize(776, 776) << QSize(97, 97);
    QTest::newRow("just below") << QSize(776, 775) << QSize(776, 775);
    // 1007 / 8 = 125.875 and 903 / 8 = 112.875 both lose their fraction; rounding to nearest would
    // give 126 x 113.
    QTest::newRow("eighth truncated") << QSize(1007, 903) << QSize(125, 112);
}

void TestImageSource::rowDecodeScale() {
    QFETCH(QSize, size);
    QFETCH(QSize, decoded);

    const QString path = dir.filePath("row.jpg");
    QVERIFY(fixtures::writeJpeg(path, fixtures::marked(size)));
    const engine::RowImage row = engine::readRowImage(path);
    QVERIFY(row.readable);
    QCOMPARE(row.fullSize, size);
    QCOMPARE(row.decoded.size(), decoded);
    // Whatever was decoded, an eighth or the whole, the thumbnail has to come out 24 high.
    QCOMPARE(engine::makeThumbnail(row.decoded).height(), 24);
}

void TestImageSource::badSources_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problem");

    QTest::newRow("missing") << "missing.jpg"
                             << "the file does not exist";
    QTest::newRow("folder") << "folder.jpg"
                            << "the path is a folder";
    QTest::newRow("empty") << "empty.jpg"
                           << "the file is empty";
    QTest::newRow("text") << "text.jpg"
                          << "not a readable JPEG";
    QTest::newRow("BMP named .jpg") << "bmp.jpg"
                                    << "not a readable JPEG";
    QTest::newRow("BMP") << "picture.bmp"
                         << "not a readable JPEG";
    // 60000 x 60000 pixels at 4 bytes each would take 14.4 GB, so the size has to be refused
    // before a pixel buffer is made.
    QTest::newRow("absurd size") << "absurd.jpg"
                                 << "the image is too large (60000 x 60000 pixels)";
    QTest::newRow("empty path") << ""
                                << "the file does not exist";
    // Neither has a size: no longer "empty", and never opened in a way that waits.
    QTest::newRow("FIFO") << "fifo.jpg"
                          << "the path is not a regular file";
    QTest::newRow("device") << "/dev/null"
                            << "the path is not a regular file";
}

void TestImageSource::badSources() {
    QFETCH(QString, name);
    QFETCH(QString, problem);

    // Runs once per data row, so each step has to succeed when its file is already there: mkpath
    // accepts an existing folder, and the files are written over.
    QVERIFY(QDir(dir.path()).mkpath("folder.jpg"));
    QVERIFY(fixtures::writeBytes(dir.filePath("empty.jpg"), QByteArray()));
    QVERIFY(fixtures::writeBytes(dir.filePath("text.jpg"), "not a picture at all\n"));
    QVERIFY(fixtures::writeClaimingJpeg(dir.filePath("absurd.jpg"), QSize(60000, 60000)));
    QVERIFY(fixtures::marked(QSize(40, 30)).save(dir.filePath("bmp.jpg"), "BMP"));
    QVERIFY(fixtures::marked(QSize(40, 30)).save(dir.filePath("picture.bmp"), "BMP"));
    // mkfifo fails on an existing path, so it is called only while the FIFO is missing; the FIFO
    // then stays for the later rows.
    QVERIFY(QFile::exists(dir.filePath("fifo.jpg")) ||
            ::mkfifo(QFile::encodeName(dir.filePath("fifo.jpg")).constData(), 0600) == 0);
    // An empty name and an absolute one go through as they are. Joined to the directory, the empty
    // name would give the directory itself and be reported as a folder, and
    // QTemporaryDir::filePath does not accept absolute names.
    const QString path = name.isEmpty() || name.startsWith('/') ? name : dir.filePath(name);

    // The header probe, the full loader and the row reader have to word the refusal alike, and
    // neither a picture nor a readable row may come with it.
    QCOMPARE(engine::readSourceHeader(path).problem, problem);
    const engine::SourceImage source = engine::loadSource(path);
    QVERIFY(source.image.isNull());
    QCOMPARE(source.problem, problem);
    const engine::RowImage row = engine::readRowImage(path);
    QVERIFY(!row.readable);
    QCOMPARE(row.problem, problem);
}

namespace {

// Puts a folder, a FIFO, a link or bytes where path was; nothing for "".
bool replaceWith(const QString &path, const QString &replacement) {
    // The caller removes path before this; mkdir, mkfifo and link would fail on a name still in
    // use.
    if (replacement == "folder")
        return QDir().mkdir(path);
    if (replacement == "fifo")
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (replacement.startsWith('/'))
        return QFile::link(replacement, path);
    // Half of a PNG: the signature at the front still tells the format, which is why the expected
    // problem names PNG although path ends in .jpg.
    if (replacement == "png") {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        fixtures::noisy(QSize(64, 48)).save(&buffer, "PNG");
        return fixtures::writeBytes(path, png.left(png.size() / 2));
    }
    if (replacement == "text")
        return fixtures::writeBytes(path, "not a photo\n");
    // "empty" makes a file of zero bytes and returns whether that worked; "" and unknown names
    // touch nothing and return true. A misspelt replacement would therefore act as a deletion.
    return replacement != "empty" || fixtures::writeBytes(path, QByteArray());
}

} // namespace

// A photo probed, then replaced before its decode opens it: the decode tells what
// it found, by both loaders, and a FIFO's open does not wait for a writer.
void TestImageSource::changedAfterProbe_data() {
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("problem");
    QTest::newRow("deleted") << ""
                             << "the file no longer exists";
    QTest::newRow("folder") << "folder"
                            << "the path is a folder";
    QTest::newRow("FIFO") << "fifo"
                          << "the path is not a regular file";
    QTest::newRow("link to a device") << "/dev/zero"
                                      << "the path is not a regular file";
    QTest::newRow("emptied") << "empty"
                             << "the file is empty";
    QTest::newRow("text") << "text"
                          << "not a readable JPEG";
    QTest::newRow("damaged PNG") << "png"
                                 << "not a readable PNG";
}

void TestImageSource::changedAfterProbe() {
    QFETCH(QString, replacement);
    QFETCH(QString, problem);
    const QString path = dir.filePath("changing.jpg");
    QVERIFY(fixtures::writeJpeg(path, fixtures::noisy(QSize(64, 48))));
    // Taken from the good photo and passed on below, so that both loaders start from a header that
    // no longer matches what is at path.
    const engine::SourceHeader header = engine::readSourceHeader(path);
    QVERIFY(header.problem.isEmpty());

    QVERIFY(QFile::remove(path));
    QVERIFY(replaceWith(path, replacement));

    QCOMPARE(engine::loadSource(path, header, false).problem, problem);
    QCOMPARE(engine::loadScaledSource(path, header, QSize(16, 12)).problem, problem);
    // The window's %hash% reads it too: only bytes have one.
    QCOMPARE(engine::fileHash(path).isEmpty(), replacement != "text" && replacement != "png");
    // The next row first writes a photo under the same name, which a folder or FIFO left here
    // would hinder. Removing the link to the device removes the link alone, and after "deleted"
    // there is nothing to remove.
    if (replacement == "folder")
        QVERIFY(QDir(path).removeRecursively());
    else if (!replacement.isEmpty())
        QVERIFY(QFile::remove(path));
}

// A damaged photo is decoded as far as it goes, by both loaders, and says why.
void TestImageSource::damagedFileIsReported_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QImage image = fixtures::noisy(QSize(400, 300));
    const QByteArray baseline = fixtures::jpegBytes(image);
    // An empty reason marks the undamaged case: the test derives the expected damaged flag from
    // it, so a damaged row needs a text.
    QTest::newRow("whole") << baseline << QString();
    QTest::newRow("truncated") << baseline.left(baseline.size() * 6 / 10) << "the file ends early";
    QTest::newRow("scrambled") << fixtures::scrambledJpeg(baseline) << "corrupt data";
    QTest::newRow("scrambled, progressive")
        << fixtures::scrambledJpeg(fixtures::progressiveJpeg(image)) << "corrupt data";
}

void TestImageSource::damagedFileIsReported() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString path = dir.filePath("damaged.jpg");
    QVERIFY(fixtures::writeBytes(path, bytes));
    const engine::SourceHeader header = engine::readSourceHeader(path);
    // Element 0 is the full decode, element 1 the scaled one, a quarter of 400 x 300 on each side.
    // The loop holds both to the same rules; their sizes are compared apart.
    const engine::SourceImage sources[] = {engine::loadSource(path),
                                           engine::loadScaledSource(path, header, QSize(100, 75))};
    for (const engine::SourceImage &source : sources) {
        QVERIFY(!source.image.isNull()); // as a viewer would show it
        QCOMPARE(source.damaged, !reason.isEmpty());
        QCOMPARE(source.problem, reason);
    }
    QCOMPARE(sources[0].image.size(), QSize(400, 300));
    QCOMPARE(sources[1].image.size(), QSize(100, 75));
    // Listed as it is: damage is the batch's report to make.
    QVERIFY(engine::readRowImage(path).readable);
}

// Qt reads BMP, but it is no photo format: refused whatever it is called.
void TestImageSource::nonPhotoFormatIsNotListed() {
    const QString bmp = dir.filePath("bmp.jpg");
    QVERIFY(fixtures::noisy(QSize(20, 20)).save(bmp, "BMP"));
    QVERIFY(!engine::readRowImage(bmp).readable);
    QCOMPARE(engine::readSourceHeader(bmp).problem, QString("not a readable JPEG"));
}

void TestImageSource::largePhotoLoads() {
    // 36 megapixels decode to 144 MB, above Qt's default limit of 128 MB.
    const QString path = dir.filePath("large.jpg");
    QImage image(QSize(6000, 6000), QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path, "JPEG", 50));
    // Lets go of the 144 MB source picture before the load allocates its own.
    image = QImage();
    const engine::SourceImage source = engine::loadSource(path);
    QVERIFY2(source.problem.isEmpty(), qPrintable(source.problem));
    QCOMPARE(source.image.size(), QSize(6000, 6000));
}

void TestImageSource::unreadableFile() {
    const QString path = dir.filePath("locked.jpg");
    QVERIFY(fixtures::writeJpeg(path, fixtures::marked(QSize(40, 30))));
    // QTemporaryDir creates its directory for the owner alone. Others get read and enter here, so
    // that a refusal below comes from the file's own mode and not from the way to it.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther));
    // Leaves no read bit for anybody. Root reads a file whatever its mode, so this alone would not
    // make the loads fail when the tests run as root.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    {
        // Kept to the inner block, so that the object is destroyed before the permissions are
        // changed back; only the file's owner or root may do that.
        fixtures::RunAsNobody nobody;
        QCOMPARE(engine::loadSource(path).problem, QString("the file cannot be read"));
        QVERIFY(!engine::readRowImage(path).readable);
    }
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

namespace {

// A complete small JPEG inside an APP1 segment, as an EXIF thumbnail sits.
QByteArray withThumbnail(const QByteArray &jpeg) {
    // The thumbnail brings its own start and end markers, so a reader that stops at the first end
    // marker it meets would stop inside the header.
    const QByteArray thumbnail = fixtures::jpegBytes(fixtures::noisy(QSize(16, 16)));
    const QByteArray payload = QByteArray("Exif\0\0", 6) + thumbnail;
    // The length field counts its own two bytes but not the marker, high byte first: a payload of
    // 700 bytes gives 702, written as 02 BE. It cannot exceed 65535, which a 16 x 16 thumbnail
    // stays well under.
    const int length = int(payload.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    // The first two bytes are the start-of-image marker, which has to stay in front; the segment
    // goes directly behind it.
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}

} // namespace

void TestImageSource::streamEnd_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("endsEarly");

    const QImage image = fixtures::noisy(QSize(300, 200));
    const QByteArray baseline = fixtures::jpegBytes(image);
    const QByteArray progressive = fixtures::progressiveJpeg(image);
    const QByteArray thumbnailed = withThumbnail(baseline);
    QTest::newRow("whole") << baseline << false;
    QTest::newRow("whole, progressive") << progressive << false;
    QTest::newRow("whole, with thumbnail") << thumbnailed << false;
    // A reader that looked only at the last two bytes would call this one cut.
    QTest::newRow("data after the end") << baseline + QByteArray(5000, '\x55') << false;
    // Drops the second byte of the end marker, so a lone FF must not count as the end.
    QTest::newRow("last byte missing") << baseline.chopped(1) << true;
    QTest::newRow("cut in the scan") << baseline.left(baseline.size() / 2) << true;
    QTest::newRow("cut, progressive") << progressive.left(progressive.size() / 2) << true;
    // The thumbnail's end marker is still in the part kept and must not be taken for the photo's
    // own.
    QTest::newRow("cut, with thumbnail") << thumbnailed.left(thumbnailed.size() * 3 / 4) << true;
    QTest::newRow("header only") << baseline.left(300) << true;
    // Bytes that do not start as a JPEG count as ending early; the bool has no third answer for
    // them.
    QTest::newRow("not a JPEG") << QByteArray("GIF89a") << true;
}

void TestImageSource::streamEnd() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, endsEarly);

    // Both overloads, for bytes in memory and for a file by its path, have to give the same
    // answer.
    QCOMPARE(
        engine::jpegEndsEarly(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size()),
        endsEarly);
    const QString path = dir.filePath("stream.jpg");
    QVERIFY(fixtures::writeBytes(path, bytes));
    QCOMPARE(engine::jpegEndsEarly(path), endsEarly);
}

// The class with Q_OBJECT stands in a .cpp file, so moc's output for it is included below, after
// the class is defined.
ENGINE_TEST_MAIN(TestImageSource)
#include "tst_imagesource.moc"
