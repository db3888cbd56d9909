/*
 * Checks that CMYK photos come out in the right RGB colours and that the written result carries a
 * colour profile only where one fits its pixels. Known colours, given as ink values worked out
 * beforehand, are encoded as JPEG or TIFF patches, sent through the loaders, the list row or the
 * batch, and compared with the original RGB. The colour list and both ink lists go by the same
 * index, so a colour added to or moved in one must be changed in all three.
 */
#include "batchpipeline.h"
#include "cmykfixtures.h"
#include "enginefixtures.h"
#include "imagesource.h"
#include "pipelineruns.h"
#include "scaledsource.h"

#include <QColorSpace>
#include <QTemporaryDir>
#include <QTest>

#include "exiv2compat.h"

using namespace engine;
using fixtures::Ink;

namespace {

// Colours well inside a press's gamut, so that they survive the way there and back.
const QList<QRgb> colours = {qRgb(180, 90, 60), qRgb(60, 110, 160), qRgb(90, 150, 70),
                             qRgb(200, 200, 200), qRgb(230, 190, 60)};

// The colours above taken to default_cmyk.icc by ImageMagick:
// convert xc:'rgb(...)' -profile srgb.icc -profile default_cmyk.icc
const QList<Ink> pressInks = {
    {55, 201, 250, 29}, {221, 150, 41, 4}, {185, 55, 255, 14}, {55, 45, 46, 0}, {28, 62, 249, 0}};

// The same colours taken to the program's generic press profile by ImageMagick:
// convert xc:'rgb(...)' -profile srgb.icc -intent relative -profile genericcmyk.icc
const QList<Ink> genericInks = {
    {0, 167, 187, 83}, {196, 106, 3, 64}, {159, 0, 218, 65}, {23, 18, 19, 54}, {0, 41, 208, 41}};

// The largest difference of a colour channel between each patch's middle and its colour.
int worstPatch(const QImage &image) {
    // Expects one row of square patches, as many as there are colours, so the height gives the
    // side of a patch at any scale. At 80x16 the middles are at columns 8, 24, 40, 56 and 72.
    // Sampling the middle avoids the edges, where resizing and JPEG mix neighbouring colours.
    int worst = 0;
    const int side = image.height();
    for (int i = 0; i < colours.size(); ++i) {
        const QRgb pixel = image.pixel(i * side + side / 2, side / 2);
        const QRgb colour = colours.at(i);
        worst = qMax(worst, qAbs(qRed(pixel) - qRed(colour)));
        worst = qMax(worst, qAbs(qGreen(pixel) - qGreen(colour)));
        worst = qMax(worst, qAbs(qBlue(pixel) - qBlue(colour)));
    }
    return worst;
}

// Returns the colour space an embedded ICC profile declares, or nothing when the file has no
// profile.
QByteArray profileSpace(const QString &path) {
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    if (!image->iccProfileDefined())
        return QByteArray();
    const Exiv2::DataBuf &profile = exiv2compat::iccProfileOf(*image);
    // Bytes 16 to 19 of an ICC header name the colour space of the data, padded with spaces to
    // four characters, hence "RGB " with a trailing space. They are copied, so the result outlives
    // the image.
    return QByteArray(reinterpret_cast<const char *>(exiv2compat::bytesOf(profile)) + 16, 4);
}

} // namespace

class TestCmykConversion : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void coloursComeOutRight_data();
    void coloursComeOutRight();
    void resultProfileFitsPixels_data();
    void resultProfileFitsPixels();

  private:
    // Shared by the tests and their data functions, and kept until the test object is destroyed.
    QTemporaryDir dir;
};

void TestCmykConversion::initTestCase() {
    QVERIFY(dir.isValid());
    // An empty profile stands for "no profile" in the rows below, so without this check a missing
    // one would turn a profile row into a different case.
    QVERIFY2(!fixtures::cmykProfile().isEmpty() && !fixtures::srgbProfile().isEmpty(),
             "Ghostscript's profiles are missing: scripts/install-deps.sh test");
}

// Through the photo's profile when it has one, else through the generic one with
// a warning; JPEG and TIFF, both loaders and the source list's row.
void TestCmykConversion::coloursComeOutRight_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("warned");
    const QByteArray press = fixtures::cmykProfile();
    const QByteArray srgb = fixtures::srgbProfile();
    // Inks have to go with the profile they will be read through. The first colour, (180, 90, 60),
    // is (55, 201, 250, 29) for the press profile but (0, 167, 187, 83) for the generic one.
    const QList<Ink> &generic = genericInks;
    using fixtures::cmykJpeg;
    QTest::newRow("CMYK, Adobe, profile") << cmykJpeg(pressInks, JCS_CMYK, true, press) << false;
    QTest::newRow("CMYK, profile") << cmykJpeg(pressInks, JCS_CMYK, false, press) << false;
    // YCCK appears only with the Adobe marker, because libjpeg takes a four-channel file without
    // that marker for plain CMYK.
    QTest::newRow("YCCK, Adobe, profile") << cmykJpeg(pressInks, JCS_YCCK, true, press) << false;
    QTest::newRow("CMYK, Adobe") << cmykJpeg(generic, JCS_CMYK, true, QByteArray()) << true;
    QTest::newRow("CMYK") << cmykJpeg(generic, JCS_CMYK, false, QByteArray()) << true;
    QTest::newRow("YCCK, Adobe") << cmykJpeg(generic, JCS_YCCK, true, QByteArray()) << true;
    // An RGB profile cannot describe four inks, so it must count as no profile: generic inks, and
    // the warning.
    QTest::newRow("CMYK, Adobe, RGB profile") << cmykJpeg(generic, JCS_CMYK, true, srgb) << true;
    using fixtures::cmykTiff;
    using Layout = fixtures::TiffLayout;
    QTest::newRow("TIFF, profile")
        << cmykTiff(pressInks, press, Layout::Strips, dir.filePath("strips.tif")) << false;
    // Separate planes and tiles order the samples differently in the file, but must give the same
    // colours as strips.
    QTest::newRow("TIFF, planes, profile")
        << cmykTiff(pressInks, press, Layout::Planes, dir.filePath("planes.tif")) << false;
    QTest::newRow("TIFF, tiles, profile")
        << cmykTiff(pressInks, press, Layout::Tiles, dir.filePath("tiles.tif")) << false;
    QTest::newRow("TIFF") << cmykTiff(generic, QByteArray(), Layout::Strips, dir.filePath("no.tif"))
                          << true;
    QTest::newRow("TIFF, RGB profile")
        << cmykTiff(generic, srgb, Layout::Strips, dir.filePath("rgb.tif")) << true;
}

void TestCmykConversion::coloursComeOutRight() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, warned);
    const QString path = dir.filePath("cmyk"); // the content tells the format
    QVERIFY(fixtures::writeBytes(path, bytes));
    const QSize size(fixtures::patchSide * colours.size(), fixtures::patchSide);
    // Compared word for word below. The empty text makes sure that a photo with a usable profile
    // brings no warning.
    const QString warning = warned ? "no CMYK colour profile: converted as generic CMYK" : "";
    const SourceImage whole = loadSource(path);
    QVERIFY2(whole.problem.isEmpty(), qPrintable(whole.problem));
    QCOMPARE(whole.image.size(), size);
    // Each channel of a patch may be off by at most 10 levels.
    QCOMPARE(worstPatch(whole.image) <= 10, true);
    QCOMPARE(whole.warning, warning);
    // The scaled loader is checked apart from the whole one, for colours and for the same warning.
    // Half size needs no other positions, as the patch side follows from the height.
    const SourceImage half = loadScaledSource(path, readSourceHeader(path), size / 2);
    QVERIFY2(half.problem.isEmpty(), qPrintable(half.problem));
    QCOMPARE(half.image.size(), size / 2);
    QCOMPARE(worstPatch(half.image) <= 10, true);
    QCOMPARE(half.warning, warning);
    const RowImage row = readRowImage(path);
    QVERIFY(row.readable);
    QCOMPARE(worstPatch(row.decoded) <= 10, true);
}

// A CMYK photo's profile does not describe the RGB result; an RGB photo's does.
void TestCmykConversion::resultProfileFitsPixels_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("space");
    QTest::addColumn<int>("warnings");
    QImage rgb(fixtures::patchSide * colours.size(), fixtures::patchSide, QImage::Format_RGB32);
    // Integer division picks the patch: columns 0 to patchSide - 1 get the first colour, and
    // column patchSide starts the second.
    for (int x = 0; x < rgb.width(); ++x)
        for (int y = 0; y < rgb.height(); ++y)
            rgb.setPixel(x, y, colours.at(x / fixtures::patchSide));
    // This only labels the pixels as sRGB and leaves their values alone. It gives the RGB row a
    // profile that must turn up again in the result.
    rgb.setColorSpace(QColorSpace::SRgb);
    QTest::newRow("CMYK with a profile")
        << fixtures::cmykJpeg(pressInks, JCS_CMYK, true, fixtures::cmykProfile()) << QByteArray()
        << 0;
    QTest::newRow("CMYK without") << fixtures::cmykJpeg(genericInks, JCS_CMYK, true, QByteArray())
                                  << QByteArray() << 1;
    QTest::newRow("RGB with a profile") << fixtures::jpegBytes(rgb) << QByteArray("RGB ") << 0;
}

void TestCmykConversion::resultProfileFitsPixels() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, space);
    QFETCH(int, warnings);
    const QString path = dir.filePath("source.jpg");
    QVERIFY(fixtures::writeBytes(path, bytes));
    BatchSettings settings;
    // 80x16 has the 5:1 shape of the five patches, so they stay square, as worstPatch needs.
    settings.width = 80;
    settings.height = 16;
    settings.cutMethod = engine::CutMethod::Without;
    // Each row writes to a directory named after it. The result is called source.jpg like its
    // source, so it must not land beside it, and it cannot be mistaken for an earlier row's.
    const QString out = dir.filePath(QTest::currentDataTag());
    settings.directory = out;
    settings.nameTemplate = "%filename%";
    QVERIFY(QDir(dir.path()).mkpath(out));
    const BatchReport report = pipelineruns::runToEnd(BatchPipeline({{path, QString()}}, settings));
    QCOMPARE(report.written, 1);
    QCOMPARE(report.warnings.size(), warnings);
    // The window's final message names it; a run without a warning has none.
    QCOMPARE(report.summary().contains("Written with a warning (1):\n" + path +
                                       ": no CMYK colour profile: converted as generic CMYK"),
             warnings == 1);
    QCOMPARE(report.summary().isEmpty(), warnings == 0);
    const QString result = out + "/source.jpg";
    QCOMPARE(profileSpace(result), space);
    // The limit is a little wider than for the loaders, as this image has also been resized and
    // saved as a JPEG.
    QVERIFY(worstPatch(QImage(result)) <= 12);
}

QTEST_GUILESS_MAIN(TestCmykConversion)
#include "tst_cmykconversion.moc"
