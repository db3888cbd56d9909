/*
 * Runs a one-photo batch over sources whose metadata may not all fit the result, and checks both
 * what the batch reports and what exiv2 then finds in the written file. Each data row names a
 * source to build, an output format and the expected outcome. The test writes the source into its
 * own temporary directory, resizes it through the pipeline, and reads the result back with that
 * row's exiv2 option.
 */
#include "batchpipeline.h"
#include "batchreport.h"
#include "damagefixtures.h"
#include "enginetestmain.h"
#include "exiv2reader.h"
#include "pipelineruns.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

using namespace damagefixtures;

// Runs source alone through the batch, to its end, and returns the report. The name template turns
// photo.png into photo_small with the format's extension, which the test relies on to find the
// result.
engine::BatchReport resized(const QString &source, const QString &directory,
                            engine::OutputFormat format) {
    engine::BatchSettings settings;
    settings.width = 30;
    settings.height = 30;
    settings.directory = directory;
    settings.nameTemplate = "%filename%_small";
    settings.format = format;
    return pipelineruns::runToEnd(engine::BatchPipeline({{source, QString()}}, settings));
}

} // namespace

class TestMetadataLosses : public QObject {
    Q_OBJECT

  private slots:
    void namedAndNotPointedAt_data();
    void namedAndNotPointedAt();
};

void TestMetadataLosses::namedAndNotPointedAt_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<engine::OutputFormat>("format");
    QTest::addColumn<QString>("leftOut"); // empty: nothing
    QTest::addColumn<QString>("option");  // exiv2's, for the block checked
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QByteArray>("gone");
    const QString comment = "the EXIF UserComment (65 kB, more than the EXIF block holds)";
    QTest::newRow("66 kB UserComment, JPEG result")
        << "comment 66000" << engine::OutputFormat::Jpeg << comment << "-PEkv"
        << QByteArray("Tarvello") << QByteArray("UserComment");
    QTest::newRow("66 kB UserComment, WebP result")
        << "comment 66000" << engine::OutputFormat::WebP << comment << "-PEkv"
        << QByteArray("Tarvello") << QByteArray("UserComment");
    // The control row: a comment of 1000 bytes has to arrive. gone must be a text that does not
    // occur, not an empty one, since QByteArray::contains finds an empty array in everything.
    QTest::newRow("1 kB UserComment, carried")
        << "comment 1000" << engine::OutputFormat::Jpeg << QString() << "-PEkv"
        << QByteArray("UserComment") << QByteArray("no such key");
    QTest::newRow("JPEG's extended XMP")
        << "extended" << engine::OutputFormat::Jpeg
        << "the extended XMP (its part beyond the main packet)"
        << "-PXkv" << QByteArray("Xmp.dc.format") << QByteArray("HasExtendedXMP");
}

// A part exiv2 or the result leaves out is named on its own, the rest carried,
// and no kept packet points at a part that is not there.
void TestMetadataLosses::namedAndNotPointedAt() {
    QFETCH(QString, source);
    QFETCH(engine::OutputFormat, format);
    QFETCH(QString, leftOut);
    QFETCH(QString, option);
    QFETCH(QByteArray, kept);
    QFETCH(QByteArray, gone);
    QTemporaryDir dir;
    const QImage image = halves(QSize(60, 40));
    const bool extended = source == "extended";
    const QString path = dir.filePath(extended ? "photo.jpg" : "photo.png");
    // The number after the blank sizes the comment: "comment 66000" gives 66000, while "extended"
    // takes the other branch and gives 0.
    const int commentBytes = extended ? 0 : source.section(' ', 1).toInt();
    QVERIFY(write(path, extended ? jpegWithExtendedXmp(encoded(image, "jpeg"))
                                 : pngWith(image, pngChunk("eXIf", exifBlock(1, commentBytes)))));

    const engine::BatchReport report = resized(path, dir.path(), format);
    QCOMPARE(report.written, 1);
    QCOMPARE(report.incomplete.size(), leftOut.isEmpty() ? 0 : 1);
    // first() needs a non-empty list; the size compared above has already ended the test if the
    // entry is missing.
    if (!leftOut.isEmpty())
        QCOMPARE(report.incomplete.first().reason, leftOut);
    const QString result =
        dir.filePath(format == engine::OutputFormat::WebP ? "photo_small.webp" : "photo_small.jpg");
    QByteArray said;
    QVERIFY2(exiv2reader::read(option, result, &said), qPrintable(result));
    QVERIFY2(said.contains(kept), said.constData());
    QVERIFY2(!said.contains(gone), said.constData());
}

ENGINE_TEST_MAIN(TestMetadataLosses)
#include "tst_metadatalosses.moc"
