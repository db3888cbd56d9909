#include "clirun.h"
#include "enginefixtures.h"
#include "otherreaders.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using clirun::Outcome;
using engine::OutputFormat;
using fixtures::contentOf;

namespace {

// A libjxl tool's run: its status (-1 when it did not end) and what it printed.
struct ToolRun {
    int exitCode = -1;
    QString out;
};

ToolRun tool(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    ToolRun run;
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    return run;
}

// marked() with its right half transparent, or as a viewer shows it on white.
QImage halfTransparent(bool onWhite) {
    QImage image = fixtures::marked(QSize(400, 300)).convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(200, 0, 200, 300, onWhite ? QColor(Qt::white) : QColor(Qt::transparent));
    return image;
}

// How many pixels differ; djxl's PNG also names its colour space, which == compares.
int differing(const QImage &a, const QImage &b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

QImage upright(const QString &path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

// JPEG XL photos read and results written, with libjxl's own tools on the other
// side: cjxl makes the sources, djxl and jxlinfo read the results.
class TestResizerCliJxl : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void readsSources_data();
    void readsSources();
    void refusesDamaged_data();
    void refusesDamaged();
    void qualityAsCjxl_data();
    void qualityAsCjxl();
    void metadataBothWays();
    void compressedBoxes_data();
    void compressedBoxes();

  private:
    Outcome run(const QStringList &arguments);
    QString source(const QString &name, const QImage &image, const QStringList &cjxl);

    std::unique_ptr<QTemporaryDir> dir;
};

void TestResizerCliJxl::init() {
    if (!otherreaders::jxlMissing().isEmpty())
        QSKIP(qPrintable(otherreaders::jxlMissing()));
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(dir->path()).mkdir("out"));
}

Outcome TestResizerCliJxl::run(const QStringList &arguments) {
    return clirun::run(dir->path(), QStringList{"--dir", dir->filePath("out")} + arguments);
}

// The image saved as PNG (16 bits a channel for RGBX64) and made JPEG XL by cjxl.
QString TestResizerCliJxl::source(const QString &name, const QImage &image,
                                  const QStringList &cjxl) {
    const QString png = dir->filePath(name + ".png");
    const QString jxl = dir->filePath(name + ".jxl");
    if (!image.save(png) || tool("cjxl", QStringList{png, jxl} + cjxl).exitCode != 0)
        return QString();
    return jxl;
}

// Lossy, lossless with alpha, 16 bits, and a JPEG that cjxl packed losslessly
// with its orientation: each read at the size the result needs, upright, on white.
void TestResizerCliJxl::readsSources_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("cjxl");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("result");
    QTest::newRow("lossy") << "lossy" << QStringList{"-d", "1"} << QSize(200, 150)
                           << QSize(200, 150);
    QTest::newRow("lossless, half transparent")
        << "alpha" << QStringList{"-d", "0"} << QSize(100, 100) << QSize(100, 75);
    QTest::newRow("16 bits a channel")
        << "deep" << QStringList{"-d", "1"} << QSize(200, 150) << QSize(200, 150);
    QTest::newRow("a JPEG packed, turned by its orientation")
        << "jpeg" << QStringList() << QSize(300, 300) << QSize(300, 200);
}

void TestResizerCliJxl::readsSources() {
    QFETCH(QString, kind);
    QFETCH(QStringList, cjxl);
    QFETCH(QSize, box);
    QFETCH(QSize, result);
    const QImage marked = fixtures::marked(QSize(400, 300));
    QString photo;
    QImage expected = marked;
    if (kind == "jpeg") {
        photo = dir->filePath("jpeg.jxl");
        QCOMPARE(tool("cjxl", {fixtures::orientationFixture(6), photo}).exitCode, 0);
        expected = upright(fixtures::orientationFixture(6));
    } else if (kind == "alpha") {
        photo = source(kind, halfTransparent(false), cjxl);
        expected = halfTransparent(true);
    } else {
        photo = source(
            kind, kind == "deep" ? marked.convertToFormat(QImage::Format_RGBX64) : marked, cjxl);
    }
    QVERIFY(!photo.isEmpty());
    const Outcome outcome = run({"-W", QString::number(box.width()), "-H",
                                 QString::number(box.height()), "--format", "%filename%", photo});
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.exitCode, 0);
    const QImage back(dir->filePath("out/" + kind + ".jpg"));
    QCOMPARE(back.size(), result);
    QVERIFY(fixtures::sameContent(back, expected));
}

// A file cut in its header or foreign after the signature is refused with its
// format's reason; one cut in its pixels is written as far as it goes, and named.
void TestResizerCliJxl::refusesDamaged_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("written");
    QTest::newRow("cut in its header") << "header"
                                       << "not a readable JPEG XL" << false;
    QTest::newRow("foreign after the signature") << "foreign"
                                                 << "not a readable JPEG XL" << false;
    QTest::newRow("cut in its pixels") << "pixels"
                                       << "damaged: the file ends early" << true;
}

void TestResizerCliJxl::refusesDamaged() {
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    QFETCH(bool, written);
    const QString whole = source("whole", fixtures::noisy(QSize(400, 300)), {"-d", "1"});
    QVERIFY(!whole.isEmpty());
    const QByteArray bytes = contentOf(whole);
    const QByteArray damaged = damage == "header"    ? bytes.left(10)
                               : damage == "foreign" ? bytes.left(2) + QByteArray(200, 'x')
                                                     : bytes.left(bytes.size() / 2);
    const QString photo = dir->filePath("photo.jxl");
    QVERIFY(fixtures::writeBytes(photo, damaged));
    const Outcome outcome = run({"-W", "200", "-H", "150", "--format", "%filename%", photo});
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.err.contains("resizer-cli: " + photo + ": " + reason),
             qPrintable(outcome.err));
    const QStringList results = QDir(dir->filePath("out")).entryList(QDir::Files);
    QCOMPARE(results, written ? QStringList{"photo.jpg"} : QStringList());
    if (written)
        QCOMPARE(QImage(dir->filePath("out/photo.jpg")).size(), QSize(200, 150));
}

// The quality goes to libjxl's distance as cjxl maps its own: the same pixels give
// the file cjxl makes, within a percent; 100 is lossless, pixel for pixel.
void TestResizerCliJxl::qualityAsCjxl_data() {
    QTest::addColumn<int>("quality");
    for (int quality : {20, 50, 90, 100})
        QTest::addRow("%d", quality) << quality;
}

void TestResizerCliJxl::qualityAsCjxl() {
    QFETCH(int, quality);
    const QImage photo = fixtures::noisy(QSize(400, 300));
    const QString png = dir->filePath("photo.png");
    QVERIFY(photo.save(png));
    const QString ours = dir->filePath("out/photo.jxl");
    const QString theirs = dir->filePath("cjxl.jxl");
    QCOMPARE(run({"-W", "400", "-H", "300", "-q", QString::number(quality), "--output-format",
                  "jxl", "--strip-metadata", "--format", "%filename%", png})
                 .exitCode,
             0);
    QCOMPARE(tool("cjxl", {png, theirs, "-q", QString::number(quality)}).exitCode, 0);
    const double ratio = double(contentOf(ours).size()) / double(contentOf(theirs).size());
    QVERIFY2(qAbs(ratio - 1) < 0.01, qPrintable(QString::number(ratio)));
    const QImage back = otherreaders::decoded(ours, OutputFormat::Jxl);
    QCOMPARE(back.size(), photo.size());
    QCOMPARE(tool("jxlinfo", {ours}).out.contains("lossless"), quality == 100);
    if (quality == 100)
        QCOMPARE(differing(back, photo), 0);
}

// EXIF and XMP go into a result's boxes and come out of a JPEG XL photo's.
void TestResizerCliJxl::metadataBothWays() {
    const QString tagged = TEST_DATA_DIR "/metadata/tagged.jpg";
    QCOMPARE(
        run({"-W", "200", "-H", "150", "--output-format", "jxl", "--format", "%filename%", tagged})
            .exitCode,
        0);
    const QString jxl = dir->filePath("out/tagged.jxl");
    QCOMPARE(run({"-W", "100", "-H", "100", "--format", "again", jxl}).exitCode, 0);
    for (const QString &result : {jxl, dir->filePath("out/again.jpg")}) {
        QVERIFY2(otherreaders::exiv2Says("-PEkv", result).contains("Lumo 7"), qPrintable(result));
        QVERIFY2(otherreaders::exiv2Says("-PXkv", result).contains("Anna Pexura"),
                 qPrintable(result));
    }
}

// cjxl compresses a JPEG's EXIF and XMP into Brotli boxes, which exiv2 0.27 does
// not read: both are carried, also from a box the file ends with, and one whose
// compressed data is damaged is named on standard error while the other is
// carried still.
void TestResizerCliJxl::compressedBoxes_data() {
    QTest::addColumn<QByteArray>("box"); // the type inside the box changed
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("named"); // the warning's loss, when the box is lost
    QTest::newRow("whole") << QByteArray() << QString() << QString();
    QTest::newRow("EXIF last") << QByteArray("Exif") << "last" << QString();
    QTest::newRow("EXIF damaged") << QByteArray("Exif") << "damaged"
                                  << "the EXIF (compressed, not read)";
    QTest::newRow("XMP damaged") << QByteArray("xml ") << "damaged"
                                 << "the XMP (compressed, not read)";
}

void TestResizerCliJxl::compressedBoxes() {
    QFETCH(QByteArray, box);
    QFETCH(QString, change);
    QFETCH(QString, named);
    const QString photo = dir->filePath("packed.jxl");
    QCOMPARE(tool("cjxl", {TEST_DATA_DIR "/metadata/tagged.jpg", photo}).exitCode, 0);
    QByteArray bytes = contentOf(photo);
    QVERIFY(bytes.contains("brobExif") && bytes.contains("brobxml "));
    const qsizetype at = bytes.indexOf("brob" + box) - 4;
    const qsizetype size = qFromBigEndian<quint32>(bytes.constData() + at);
    if (change == "damaged")
        for (qsizetype i = at + 20; i < at + 60; ++i)
            bytes[i] = char(bytes.at(i) ^ 0x5a);
    if (change == "last")
        bytes = bytes.left(at) + bytes.mid(at + size) + bytes.mid(at, size);
    QVERIFY(fixtures::writeBytes(photo, bytes));
    const Outcome outcome = run({"-W", "100", "-H", "100", "--format", "%filename%", photo});
    const QString result = dir->filePath("out/packed.jpg");
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err.isEmpty(), named.isEmpty());
    if (!named.isEmpty())
        QVERIFY2(outcome.err.contains(": warning: written without " + named),
                 qPrintable(outcome.err));
    const bool lost = !named.isEmpty();
    if (!lost || box != "Exif")
        QVERIFY(otherreaders::exiv2Says("-PEkv", result).contains("Lumo 7"));
    if (!lost || box != "xml ")
        QVERIFY(otherreaders::exiv2Says("-PXkv", result).contains("Anna Pexura"));
}

QTEST_GUILESS_MAIN(TestResizerCliJxl)

#include "tst_resizerclijxl.moc"
