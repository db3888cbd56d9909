/*
 * Checks that metadata moves from a source photo into a resized JPEG, with orientation and size
 * corrected and the location removed on request. Most tests encode a plain JPEG as the result,
 * pass it with a source path to carryMetadata, and parse the returned bytes with exiv2 through
 * readBack and valueOf. The data-driven tests look at one key per row, so a failure names the tag
 * concerned. One test goes through the whole batch pipeline instead, to see that its setting
 * reaches this code. The shared sample photo is only read; tests that need a changed source write
 * one in a temporary directory.
 */
#include "batchpipeline.h"
#include "metadata.h"
#include "pipelineruns.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

#include "exiv2compat.h"

namespace {

// Shared by the tests, so work on a copy when a source has to be altered.
const QString taggedPath = QStringLiteral(TEST_DATA_DIR "/metadata/tagged.jpg");

// A flat colour is enough, as the tests look at the metadata and the size but not at the pixels.
QByteArray encodeJpeg(const QSize &size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// exiv2 works on the caller's memory without copying it, so the metadata is read here, while even
// a temporary array is still alive. Afterwards use the parsed metadata alone. Bytes that are no
// image make exiv2 throw, which fails the test.
exiv2compat::ImagePtr readBack(const QByteArray &jpeg) {
    auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(jpeg.constData()),
                                           jpeg.size());
    image->readMetadata();
    return image;
}

// The key's prefix picks the metadata family, and whatever is neither Exif nor Iptc is looked up
// as XMP. A missing key gives a null string, which compares equal to an empty one, so a tag with
// an empty value looks the same as none.
QString valueOf(Exiv2::Image &image, const QString &key) {
    const std::string k = key.toStdString();
    if (key.startsWith("Exif.")) {
        const auto pos = image.exifData().findKey(Exiv2::ExifKey(k));
        return pos == image.exifData().end() ? QString() : QString::fromStdString(pos->toString());
    }
    if (key.startsWith("Iptc.")) {
        // findKey stops at the first match, so for a key that may repeat, such as the keywords,
        // only the first value is seen.
        const auto pos = image.iptcData().findKey(Exiv2::IptcKey(k));
        return pos == image.iptcData().end() ? QString() : QString::fromStdString(pos->toString());
    }
    const auto pos = image.xmpData().findKey(Exiv2::XmpKey(k));
    return pos == image.xmpData().end() ? QString() : QString::fromStdString(pos->toString());
}

// tagged.jpg with the place it was taken written everywhere photo libraries
// put it: XMP coordinates, XMP and IPTC place names, a structured location.
QString locatedCopy(const QTemporaryDir &dir) {
    const QString path = dir.filePath("located.jpg");
    // A null path tells the caller that the copy failed.
    if (!QFile::copy(taggedPath, path))
        return QString();
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    // The existing tags have to be loaded before anything is added, since writeMetadata replaces
    // the file's blocks with what the image object holds.
    image->readMetadata();
    Exiv2::XmpData &xmp = image->xmpData();
    // The same place as the EXIF position, in the XMP notation of degrees and decimal minutes: 9
    // minutes 30.12 seconds is 9.502 minutes.
    xmp["Xmp.exif.GPSLatitude"] = "60,9.502N";
    xmp["Xmp.exif.GPSLongitude"] = "24,56.174E";
    xmp["Xmp.exif.GPSAltitude"] = "12/1";
    xmp["Xmp.iptc.Location"] = "Harbour";
    xmp["Xmp.iptc.CountryCode"] = "FIN";
    xmp["Xmp.photoshop.City"] = "Helsinki";
    xmp["Xmp.photoshop.State"] = "Uusimaa";
    xmp["Xmp.photoshop.Country"] = "Finland";
    // The empty bag goes in first, so that the field of its first element below has an array to
    // belong to.
    Exiv2::XmpTextValue bag;
    bag.setXmpArrayType(Exiv2::XmpValue::xaBag);
    xmp.add(Exiv2::XmpKey("Xmp.iptcExt.LocationShown"), &bag);
    xmp["Xmp.iptcExt.LocationShown[1]/iptcExt:City"] = "Helsinki";
    // Not a place: it is here to show that stripping leaves other XMP alone. The language prefix
    // is part of the value as exiv2 writes and reads it.
    xmp["Xmp.dc.title"] = "lang=\"x-default\" Lighthouse";
    Exiv2::IptcData &iptc = image->iptcData();
    iptc["Iptc.Application2.City"] = "Helsinki";
    iptc["Iptc.Application2.SubLocation"] = "Harbour";
    iptc["Iptc.Application2.ProvinceState"] = "Uusimaa";
    iptc["Iptc.Application2.CountryName"] = "Finland";
    iptc["Iptc.Application2.CountryCode"] = "FIN";
    image->writeMetadata();
    return path;
}

// Lists the keys of all three families, so that a test can find a leftover tag that no data row
// names.
QStringList keysOf(Exiv2::Image &image) {
    QStringList keys;
    for (const auto &datum : image.exifData())
        keys << QString::fromStdString(datum.key());
    for (const auto &datum : image.iptcData())
        keys << QString::fromStdString(datum.key());
    for (const auto &datum : image.xmpData())
        keys << QString::fromStdString(datum.key());
    return keys;
}

// Copies the profile out, so the bytes can be compared after the image is gone.
QByteArray profileOf(Exiv2::Image &image) {
    const Exiv2::DataBuf &icc = exiv2compat::iccProfileOf(image);
    return QByteArray(reinterpret_cast<const char *>(exiv2compat::bytesOf(icc)),
                      qsizetype(exiv2compat::sizeOf(icc)));
}

} // namespace

class TestMetadata : public QObject {
    Q_OBJECT

  private slots:
    void carriesTags_data();
    void carriesTags();
    void dropsThumbnailKeepsProfileAndPicture();
    void uprightsOrientation_data();
    void uprightsOrientation();
    void keepsResultWhenNothingToCarry_data();
    void keepsResultWhenNothingToCarry();
    void readsNonAsciiPath();
    void carriesFromManyThreads();
    void batchRunKeepsOrStrips_data();
    void batchRunKeepsOrStrips();
    void stripsLocation_data();
    void stripsLocation();
};

void TestMetadata::carriesTags_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("date taken") << "Exif.Photo.DateTimeOriginal"
                                << "2009:06:14 17:45:02";
    QTest::newRow("camera make") << "Exif.Image.Make"
                                 << "Tarvello Optics";
    QTest::newRow("camera model") << "Exif.Image.Model"
                                  << "Lumo 7";
    QTest::newRow("latitude ref") << "Exif.GPSInfo.GPSLatitudeRef"
                                  << "N";
    // Degrees, minutes and seconds as fractions: 60, 9 and 3012/100, that is 30.12 seconds. They
    // must come through unrounded.
    QTest::newRow("latitude") << "Exif.GPSInfo.GPSLatitude"
                              << "60/1 9/1 3012/100";
    QTest::newRow("longitude") << "Exif.GPSInfo.GPSLongitude"
                               << "24/1 56/1 1044/100";
    // Always 1, because the result's pixels are already upright; an old value would make viewers
    // turn the picture again.
    QTest::newRow("orientation") << "Exif.Image.Orientation"
                                 << "1";
    // From here on, widths and heights are those of the 120 by 160 result and not of the source.
    QTest::newRow("exif width") << "Exif.Photo.PixelXDimension"
                                << "120";
    QTest::newRow("exif height") << "Exif.Photo.PixelYDimension"
                                 << "160";
    QTest::newRow("iptc copyright") << "Iptc.Application2.Copyright"
                                    << "(c) 2009 Anna Pexura";
    QTest::newRow("iptc keyword") << "Iptc.Application2.Keywords"
                                  << "lighthouse";
    QTest::newRow("xmp creator") << "Xmp.dc.creator"
                                 << "Anna Pexura";
    // XMP repeats orientation and size under its own keys, so correcting the EXIF alone would
    // leave the two in conflict.
    QTest::newRow("xmp orientation") << "Xmp.tiff.Orientation"
                                     << "1";
    QTest::newRow("xmp tiff width") << "Xmp.tiff.ImageWidth"
                                    << "120";
    QTest::newRow("xmp tiff height") << "Xmp.tiff.ImageLength"
                                     << "160";
    QTest::newRow("xmp exif width") << "Xmp.exif.PixelXDimension"
                                    << "120";
    QTest::newRow("xmp exif height") << "Xmp.exif.PixelYDimension"
                                     << "160";
}

void TestMetadata::carriesTags() {
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // The size is passed separately from the JPEG, so both arguments have to agree, or the size
    // tags would not describe the picture.
    const QByteArray carried =
        engine::carryMetadata(taggedPath, encodeJpeg({120, 160}), {120, 160});
    auto image = readBack(carried);
    QCOMPARE(valueOf(*image, key), expected);
}

void TestMetadata::dropsThumbnailKeepsProfileAndPicture() {
    // The array returned by the lambda lives until this statement ends, which is long enough for
    // readBack to parse it.
    auto source = readBack([] {
        QFile file(taggedPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }());
    // The source must have a profile and a thumbnail to begin with, or the checks on the result
    // would prove nothing.
    QVERIFY(source->iccProfileDefined());
    QVERIFY(!valueOf(*source, "Exif.Thumbnail.JPEGInterchangeFormat").isEmpty());

    const QByteArray carried =
        engine::carryMetadata(taggedPath, encodeJpeg({120, 160}), {120, 160});
    auto result = readBack(carried);
    // The thumbnail is checked twice: its offset tag must be gone, and exiv2 must find no
    // thumbnail bytes to copy.
    QCOMPARE(valueOf(*result, "Exif.Thumbnail.JPEGInterchangeFormat"), QString());
    QCOMPARE(exiv2compat::sizeOf(Exiv2::ExifThumbC(result->exifData()).copy()), std::size_t(0));
    QCOMPARE(profileOf(*result), profileOf(*source));
    // Inserting the blocks must not harm the JPEG itself, which still decodes at its size.
    QCOMPARE(QImage::fromData(carried, "JPEG").size(), QSize(120, 160));
}

void TestMetadata::uprightsOrientation_data() {
    QTest::addColumn<QString>("path");
    // One sample photo for each of the eight orientation values EXIF defines.
    for (int tag = 1; tag <= 8; ++tag)
        QTest::addRow("Landscape_%d", tag)
            << QStringLiteral(FIXTURES_DIR "/exif-orientation/Landscape_%1.jpg").arg(tag);
}

void TestMetadata::uprightsOrientation() {
    QFETCH(QString, path);
    // Whatever the source says, the result says 1: the picture handed over counts as already
    // turned.
    auto result = readBack(engine::carryMetadata(path, encodeJpeg({60, 45}), {60, 45}));
    QCOMPARE(valueOf(*result, "Exif.Image.Orientation"), QString("1"));
}

void TestMetadata::keepsResultWhenNothingToCarry_data() {
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<QByteArray>("sourceBytes");
    QTest::addColumn<QByteArray>("result");
    // What the rows have in common is that the result must come back byte for byte, whether the
    // source or the result is the reason.
    const QByteArray jpeg = encodeJpeg({32, 24});
    // An empty path stands for a run that keeps no metadata.
    QTest::newRow("stripping") << QString() << QByteArray() << jpeg;
    // No bytes are given, so the test writes no file and the path leads nowhere.
    QTest::newRow("missing source") << "missing.jpg" << QByteArray() << jpeg;
    QTest::newRow("not an image") << "notes.jpg" << QByteArray("just some text\n") << jpeg;
    // The length is given because the bytes are not text; the file breaks off inside the header of
    // its first block.
    QTest::newRow("truncated header") << "cut.jpg" << QByteArray("\xff\xd8\xff\xe1\x10", 5) << jpeg;
    QTest::newRow("no metadata") << "plain.jpg" << encodeJpeg({64, 48}) << jpeg;
    // In the last two rows the source is good and the result is not a JPEG, so there is nowhere to
    // put the tags.
    QTest::newRow("empty result") << "tagged.jpg" << QByteArray() << QByteArray();
    QTest::newRow("result not a JPEG") << "tagged.jpg" << QByteArray() << QByteArray("PNG?");
}

void TestMetadata::keepsResultWhenNothingToCarry() {
    QFETCH(QString, sourceName);
    QFETCH(QByteArray, sourceBytes);
    QFETCH(QByteArray, result);
    QTemporaryDir dir;
    QString path;
    // This name means the shared sample; other names are placed in the temporary directory, and an
    // empty one leaves the path null.
    if (sourceName == "tagged.jpg")
        path = taggedPath;
    else if (!sourceName.isEmpty())
        path = dir.filePath(sourceName);
    // Rows that use the shared sample must leave sourceBytes empty, as opening the path for
    // writing would wipe the sample.
    if (!sourceBytes.isEmpty()) {
        // The file object ends with this block, which flushes and closes it before carryMetadata
        // reads the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sourceBytes);
    }
    QCOMPARE(engine::carryMetadata(path, result, {32, 24}), result);
}

void TestMetadata::readsNonAsciiPath() {
    QTemporaryDir dir;
    // Accented letters and a space, as the path has to survive the way from QString to exiv2's
    // file access.
    const QString path = dir.filePath(QString::fromUtf8("Fotó mäki 1.jpg"));
    QVERIFY(QFile::copy(taggedPath, path));
    auto result = readBack(engine::carryMetadata(path, encodeJpeg({40, 30}), {40, 30}));
    QCOMPARE(valueOf(*result, "Exif.Photo.DateTimeOriginal"), QString("2009:06:14 17:45:02"));
}

void TestMetadata::carriesFromManyThreads() {
    const QByteArray jpeg = encodeJpeg({40, 30});
    // Sixteen entries with the same path make several threads read one file at the same time.
    const QStringList sources(16, taggedPath);
    const QList<QByteArray> carried =
        QtConcurrent::blockingMapped(sources, [&jpeg](const QString &path) {
            return engine::carryMetadata(path, jpeg, {40, 30});
        });
    for (const QByteArray &bytes : carried) {
        auto result = readBack(bytes);
        // An XMP tag is compared because exiv2's XMP toolkit keeps state shared by the whole
        // process, which is where parallel calls would collide.
        QCOMPARE(valueOf(*result, "Xmp.dc.creator"), QString("Anna Pexura"));
    }
}

void TestMetadata::batchRunKeepsOrStrips_data() {
    QTest::addColumn<bool>("keep");
    QTest::newRow("kept") << true;
    QTest::newRow("stripped") << false;
}

void TestMetadata::batchRunKeepsOrStrips() {
    QFETCH(bool, keep);
    QTemporaryDir dir;
    engine::BatchSettings settings;
    settings.width = 120;
    settings.height = 160;
    settings.cutMethod = engine::CutMethod::Without;
    settings.directory = dir.path();
    // The template gives the name without its extension, so the result is tagged_small.jpg.
    settings.nameTemplate = "%filename%_small";
    settings.keepMetadata = keep;
    const engine::BatchReport report =
        pipelineruns::runToEnd(engine::BatchPipeline({{taggedPath, QString()}}, settings));
    QCOMPARE(report.written, 1);

    QFile file(dir.filePath("tagged_small.jpg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    auto result = readBack(file.readAll());
    // A stripped tag is expected as an empty string, which valueOf gives for a missing key.
    QCOMPARE(valueOf(*result, "Exif.Photo.DateTimeOriginal"), keep ? "2009:06:14 17:45:02" : "");
    QCOMPARE(valueOf(*result, "Exif.Image.Model"), keep ? "Lumo 7" : "");
    QCOMPARE(valueOf(*result, "Exif.Image.Orientation"), keep ? "1" : "");
    QCOMPARE(valueOf(*result, "Exif.Photo.PixelXDimension"), keep ? "120" : "");
    // When stripping, the XMP must be gone entirely and the colour profile with it, not just the
    // tags compared above.
    QCOMPARE(result->xmpData().empty(), !keep);
    QCOMPARE(result->iccProfileDefined(), keep);
}

void TestMetadata::stripsLocation_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // True marks a tag that must vanish when the location is stripped, false one that must stay.
    // The values repeat what locatedCopy writes or tagged.jpg holds, so a change there needs one
    // here.
    QTest::addColumn<bool>("location");
    QTest::newRow("exif latitude") << "Exif.GPSInfo.GPSLatitude"
                                   << "60/1 9/1 3012/100" << true;
    QTest::newRow("exif longitude ref") << "Exif.GPSInfo.GPSLongitudeRef"
                                        << "E" << true;
    // Not a position in itself, but the GPS group has to go as a whole.
    QTest::newRow("exif gps version") << "Exif.GPSInfo.GPSVersionID"
                                      << "2 2 0 0" << true;
    QTest::newRow("xmp latitude") << "Xmp.exif.GPSLatitude"
                                  << "60,9.502N" << true;
    QTest::newRow("xmp altitude") << "Xmp.exif.GPSAltitude"
                                  << "12/1" << true;
    QTest::newRow("xmp sublocation") << "Xmp.iptc.Location"
                                     << "Harbour" << true;
    QTest::newRow("xmp country code") << "Xmp.iptc.CountryCode"
                                      << "FIN" << true;
    QTest::newRow("xmp city") << "Xmp.photoshop.City"
                              << "Helsinki" << true;
    QTest::newRow("xmp state") << "Xmp.photoshop.State"
                               << "Uusimaa" << true;
    QTest::newRow("xmp country") << "Xmp.photoshop.Country"
                                 << "Finland" << true;
    // A field inside a structure inside an array: removing plain keys by name alone would miss it.
    QTest::newRow("xmp location shown") << "Xmp.iptcExt.LocationShown[1]/iptcExt:City"
                                        << "Helsinki" << true;
    QTest::newRow("iptc city") << "Iptc.Application2.City"
                               << "Helsinki" << true;
    QTest::newRow("iptc sublocation") << "Iptc.Application2.SubLocation"
                                      << "Harbour" << true;
    QTest::newRow("iptc state") << "Iptc.Application2.ProvinceState"
                                << "Uusimaa" << true;
    QTest::newRow("iptc country") << "Iptc.Application2.CountryName"
                                  << "Finland" << true;
    QTest::newRow("iptc country code") << "Iptc.Application2.CountryCode"
                                       << "FIN" << true;
    // The rows from here on are not places and guard against stripping too much.
    QTest::newRow("date taken") << "Exif.Photo.DateTimeOriginal"
                                << "2009:06:14 17:45:02" << false;
    QTest::newRow("camera") << "Exif.Image.Model"
                            << "Lumo 7" << false;
    QTest::newRow("orientation") << "Exif.Image.Orientation"
                                 << "1" << false;
    QTest::newRow("iptc copyright") << "Iptc.Application2.Copyright"
                                    << "(c) 2009 Anna Pexura" << false;
    QTest::newRow("iptc keyword") << "Iptc.Application2.Keywords"
                                  << "lighthouse" << false;
    QTest::newRow("xmp creator") << "Xmp.dc.creator"
                                 << "Anna Pexura" << false;
    QTest::newRow("xmp title") << "Xmp.dc.title"
                               << "lang=\"x-default\" Lighthouse" << false;
    // The width of the result, as the size is corrected with or without the location.
    QTest::newRow("xmp width") << "Xmp.exif.PixelXDimension"
                               << "120" << false;
}

// Kept by default; stripped, only the place goes and the rest stays.
void TestMetadata::stripsLocation() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, location);
    QTemporaryDir dir;
    const QString source = locatedCopy(dir);
    QVERIFY(!source.isEmpty());
    const QByteArray jpeg = encodeJpeg({120, 160});

    // Called without the last argument, this checks the default and also proves that the tag was
    // there, so that its absence below means something.
    auto kept = readBack(engine::carryMetadata(source, jpeg, {120, 160}));
    QCOMPARE(valueOf(*kept, key), value);
    auto stripped =
        readBack(engine::carryMetadata(source, jpeg, {120, 160}, engine::Location::Strip));
    // A place must be gone; another tag must still have the same value as in the kept copy.
    QCOMPARE(valueOf(*stripped, key), location ? QString() : value);
    QVERIFY(stripped->iccProfileDefined());
    // Looks beyond the row's own key: any place-like tag left in the result fails the test, even
    // one that no row lists.
    const QStringList left = keysOf(*stripped);
    // Matches parts of keys, so State also finds ProvinceState, Location finds SubLocation and
    // LocationShown, and Countr finds CountryName and CountryCode.
    const QRegularExpression place("GPS|Location|City|State|Countr");
    QVERIFY2(left.filter(place).isEmpty(), qPrintable(left.filter(place).join(", ")));
}

QTEST_MAIN(TestMetadata)
#include "tst_metadata.moc"
