/*
 * Runs photos holding EXIF, IPTC, XMP and a colour profile through the batch pipeline, then asks
 * outside tools what the written results hold. initTestCase creates the out folder that resize
 * writes into, so it has to run before the tests. carriedOrNamed builds one photo per data row and
 * checks both the result file and the batch report against what the result format can hold.
 * damagedBlocksLeftOutAlone does the same for a photo with two unreadable blocks. Both tests work
 * in one temporary directory, so their photos need names that do not clash.
 */
#include "batchpipeline.h"
#include "enginefixtures.h"
#include "jpegmetadata.h"
#include "metadatafixtures.h"
#include "otherreaders.h"
#include "pipelineruns.h"
#include "writeformats.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using engine::OutputFormat;
using otherreaders::exiv2Says;

// Lets the data tables hold the enum as a column and QFETCH read it back.
Q_DECLARE_METATYPE(engine::OutputFormat)

namespace {

// The argument is not the size in bytes; initTestCase checks that the two sizes fall where the
// tests need them.
const QByteArray smallProfile = metadatafixtures::iccProfile(400);
const QByteArray largeProfile = metadatafixtures::iccProfile(12000);

// Source names that already are their own extension, png and heic, pass through unchanged.
QString extensionOf(const QString &format) {
    return format == "jpeg" ? "jpg" : format == "tiff" ? "tif" : format;
}

QString extensionOf(OutputFormat format) {
    return format == OutputFormat::WebP   ? "webp"
           : format == OutputFormat::Avif ? "avif"
           : format == OutputFormat::Jxl  ? "jxl"
                                          : "jpg";
}

// The profile as exiv2 reads it; JPEG XL's lies in its codestream, which djxl reads.
QByteArray profileOf(const QString &path, OutputFormat format) {
    if (format != OutputFormat::Jxl)
        return exiv2Says("-pC", path);
    // djxl writes the profile to a file of its own beside the result, and the decoded PNG is not
    // looked at.
    const QString icc = path + ".icc";
    QProcess djxl;
    djxl.start("djxl", {path, path + ".png", "--orig_icc_out=" + icc});
    // A djxl that does not start, runs over a minute, crashes or returns an error gives an empty
    // profile, so the caller's comparison fails instead of hanging or reading a leftover.
    const bool read = djxl.waitForFinished(60000) && djxl.exitStatus() == QProcess::NormalExit &&
                      djxl.exitCode() == 0;
    return read ? fixtures::contentOf(icc) : QByteArray();
}

// exiv2 pads its columns with spaces; collapsing each run to one space lets the tests search for a
// plain "key value" pair.
QString said(const QString &option, const QString &path) {
    return QString::fromUtf8(exiv2Says(option, path)).simplified();
}

} // namespace

class TestMetadataFormats : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void carriedOrNamed_data();
    void carriedOrNamed();
    void damagedBlocksLeftOutAlone();

  private:
    engine::BatchReport resize(const QString &photo, OutputFormat format);
    QTemporaryDir dir;
};

void TestMetadataFormats::initTestCase() {
    // The large profile must exceed 65536 bytes because one JPEG segment holds less than that, so
    // it has to be split over several.
    QVERIFY(smallProfile.size() > 2500 && smallProfile.size() < 4000);
    QVERIFY(largeProfile.size() > 65536);
    QVERIFY(QDir(dir.path()).mkpath("out"));
}

// The result takes the photo's base name and the format's extension: png-large.png sent to WebP
// becomes out/png-large.webp.
engine::BatchReport TestMetadataFormats::resize(const QString &photo, OutputFormat format) {
    engine::BatchSettings settings;
    settings.width = 32;
    settings.height = 24;
    settings.directory = dir.filePath("out");
    settings.nameTemplate = "%filename%";
    settings.format = format;
    return pipelineruns::runToEnd(engine::BatchPipeline({{photo, QString()}}, settings));
}

// Every source format with small blocks (a 3 kB profile) and large ones (a profile
// over 64 kB and, where the source holds it, a 70 kB XMP packet), into every result
// format: what the result can hold is carried, the profile byte for byte, and
// what it cannot is named as the photo's warning.
void TestMetadataFormats::carriedOrNamed_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("large");
    QTest::addColumn<OutputFormat>("result");
    for (const QString source : {"jpeg", "png", "tiff", "heic"})
        for (const bool large : {false, true})
            for (const OutputFormat result :
                 {OutputFormat::Jpeg, OutputFormat::WebP, OutputFormat::Avif, OutputFormat::Jxl})
                QTest::addRow("%s %s to %s", qPrintable(source), large ? "large" : "small",
                              qPrintable(extensionOf(result)))
                    << source << large << result;
}

void TestMetadataFormats::carriedOrNamed() {
    QFETCH(QString, source);
    QFETCH(bool, large);
    QFETCH(OutputFormat, result);
    if (result == OutputFormat::Jxl && !otherreaders::jxlMissing().isEmpty())
        QSKIP(qPrintable(otherreaders::jxlMissing()));
    // A JPEG holds no XMP over 64 kB, HEIF no IPTC: such sources have none.
    const bool largeXmp = large && source != "jpeg";
    const bool hasIptc = source != "heic";
    const QByteArray icc = large ? largeProfile : smallProfile;
    // Source and size are both in the name, so png-large and tiff-large do not overwrite each
    // other's JPEG in the out folder.
    const QString name = QStringLiteral("%1-%2").arg(source, large ? "large" : "small");
    const QString photo = dir.filePath(name + "." + extensionOf(source));
    QVERIFY(metadatafixtures::writePhoto(photo, source,
                                         metadatafixtures::blocks(largeXmp ? 70000 : 100, icc)));

    const engine::BatchReport report = resize(photo, result);
    QCOMPARE(report.written, 1);
    const QString path = dir.filePath("out/" + name + "." + extensionOf(result));
    QVERIFY2(said("-PEkv", path).contains("Exif.Image.Artist Tester"), qPrintable(path));
    const bool iptcFits = result == OutputFormat::Jpeg;
    // False just for a large PNG, TIFF or HEIC source going to JPEG.
    const bool xmpFits = !(largeXmp && result == OutputFormat::Jpeg);
    // Comparing with a bool checks both ways: the IPTC must be there when it fits and must be
    // absent when it does not.
    QCOMPARE(said("-PIkv", path).contains("pexura"), hasIptc && iptcFits);
    QCOMPARE(said("-PXkv", path).contains("Xmp.dc.creator Tester"), xmpFits);
    QCOMPARE(profileOf(path, result), icc);

    // At most one block is named per row, since IPTC is lost outside JPEG and XMP is lost in JPEG
    // alone. A large TIFF to WebP names the IPTC; the same TIFF to JPEG names the XMP.
    QStringList named;
    if (hasIptc && !iptcFits)
        named << "the IPTC (" + engine::formatName(result) + " has no place for it)";
    if (!xmpFits)
        named << "the XMP (70 kB, more than a JPEG holds)";
    // A block left out is a warning and not a problem: the photo still counts as written.
    QVERIFY(!report.hasProblems());
    QCOMPARE(report.hasWarnings(), !named.isEmpty());
    QString reason = report.incomplete.isEmpty() ? QString() : report.incomplete.first().reason;
    // The packet's exact size depends on what surrounds the 70000 bytes asked for, so whatever
    // number the reason gives is evened out before the comparison.
    reason.replace(QRegularExpression("\\d+ kB"), "70 kB");
    QCOMPARE(reason, named.join("; "));
    // The first eight characters are "the IPTC" or "the XMP ", enough to tie the summary line to
    // the photo and the block.
    if (!named.isEmpty())
        QVERIFY2(report.summary().contains(photo + ": " + named.first().left(8)),
                 qPrintable(report.summary()));
}

// A JPEG photo whose XMP packet does not parse and whose profile is cut short: its
// EXIF and IPTC still go over, the two are named, and the result is written.
void TestMetadataFormats::damagedBlocksLeftOutAlone() {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && metadatafixtures::pixels().save(&buffer, "JPEG"));
    metadatafixtures::Blocks blocks = metadatafixtures::blocks(100, smallProfile);
    Exiv2::Blob exif;
    Exiv2::ExifParser::encode(exif, Exiv2::littleEndian, blocks.exif);
    const Exiv2::DataBuf iptc = Exiv2::IptcParser::encode(blocks.iptc);
    engine::ResultMetadata damaged;
    // exiv2 hands out raw buffers, so the bytes are copied into arrays that the metadata owns.
    damaged.exif = QByteArray(reinterpret_cast<const char *>(exif.data()), qsizetype(exif.size()));
    damaged.iptc = QByteArray(reinterpret_cast<const char *>(exiv2compat::bytesOf(iptc)),
                              qsizetype(exiv2compat::sizeOf(iptc)));
    // The packet breaks off inside an opening tag, so no XML parser can accept it.
    damaged.xmp = "<?xpacket begin=\"\"?><x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF";
    damaged.icc = smallProfile.left(smallProfile.size() - 100);
    const QString photo = dir.filePath("damaged.jpg");
    // The blocks go in through the engine's own JPEG writer, and the damage has to be noticed when
    // the pipeline reads the photo again.
    QVERIFY(fixtures::writeBytes(photo, engine::withJpegMetadata(jpeg, damaged).bytes));

    const engine::BatchReport report = resize(photo, OutputFormat::Jpeg);
    QCOMPARE(report.written, 1);
    const QString path = dir.filePath("out/damaged.jpg");
    QVERIFY(said("-PEkv", path).contains("Exif.Image.Artist Tester"));
    QVERIFY(said("-PIkv", path).contains("pexura"));
    QCOMPARE(said("-PXkv", path), QString());
    // One entry stands for the photo, with both blocks joined in its reason by a semicolon.
    QCOMPARE(report.incomplete.size(), 1);
    QCOMPARE(report.incomplete.first().reason,
             QString("the XMP (damaged); the colour profile (damaged)"));
}

QTEST_GUILESS_MAIN(TestMetadataFormats)
#include "tst_metadataformats.moc"
