#include "clirun.h"
#include "gainmapfixture.h"
#include "otherreaders.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using clirun::Outcome;
using gainmapfixture::Damage;
Q_DECLARE_METATYPE(gainmapfixture::Damage)

// An HDR photo's gain map through resizer-cli, read back by exiftool and Qt's
// JPEG reader (libjpeg): carried into JPEG results, cut as the photo is; left
// out, and named, where a result cannot hold it.
class TestResizerCliGainMap : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void carried_data();
    void carried();
    void notHeld_data();
    void notHeld();
    void notRead();

  private:
    Outcome run(const QStringList &arguments);
    QString photo(Damage damage = Damage::None, quint16 orientation = 1, bool iso = false);

    std::unique_ptr<QTemporaryDir> dir;
};

namespace {

QByteArray exiftool(const QStringList &arguments) {
    QProcess tool;
    tool.start(QStringLiteral("exiftool"), arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return QByteArray("(exiftool failed)");
    return tool.readAllStandardOutput();
}

// The mean of a column of a grey image.
int columnMean(const QImage &image, int x) {
    int sum = 0;
    for (int y = 0; y < image.height(); ++y)
        sum += qGray(image.pixel(x, y));
    return sum / image.height();
}

QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestResizerCliGainMap::init() {
    if (QStandardPaths::findExecutable("exiftool").isEmpty())
        QSKIP("exiftool is not installed");
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(dir->path()).mkdir("out"));
}

Outcome TestResizerCliGainMap::run(const QStringList &arguments) {
    return clirun::run(dir->path(), QStringList{"--dir", dir->filePath("out"), "--format",
                                                "%filename%_%width%x%height%"} +
                                        arguments);
}

QString TestResizerCliGainMap::photo(Damage damage, quint16 orientation, bool iso) {
    const QString path = dir->filePath("hdr.jpg");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(gainmapfixture::ultraHdr(damage, orientation, iso)) < 0)
        return QString();
    return path;
}

void TestResizerCliGainMap::carried_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QSize>("gainMapSize");
    QTest::addColumn<int>("left");  // the photo's column the result's left edge shows
    QTest::addColumn<int>("right"); // and its right edge
    QTest::addColumn<quint16>("orientation");
    QTest::addColumn<bool>("iso"); // told by ISO 21496-1's blocks, not by XMP
    // The 240x120 photo scaled to 200x100 and cut to 100x100: its middle 120 columns.
    QTest::newRow("square, Middle")
        << QStringList{"-W", "100", "-H", "100", "--cut", "Middle"} << "hdr_100x100.jpg"
        << QSize(25, 25) << 60 << 180 << quint16(1) << false;
    QTest::newRow("square, Begin")
        << QStringList{"-W", "100", "-H", "100", "--cut", "Begin"} << "hdr_100x100.jpg"
        << QSize(25, 25) << 0 << 120 << quint16(1) << false;
    QTest::newRow("square, End") << QStringList{"-W", "100", "-H", "100", "--cut", "End"}
                                 << "hdr_100x100.jpg" << QSize(25, 25) << 120 << 240 << quint16(1)
                                 << false;
    QTest::newRow("second size of a list, uncut")
        << QStringList{"-W", "200,120", "-H", "100,60"} << "hdr_120x60.jpg" << QSize(30, 15) << 0
        << 240 << quint16(1) << false;
    // Turned a quarter clockwise, the stored left edge is the result's top: the
    // gain map is turned back to look at the same edges.
    QTest::newRow("turned, Middle")
        << QStringList{"-W", "100", "-H", "100", "--cut", "Middle"} << "hdr_100x100.jpg"
        << QSize(25, 25) << 60 << 180 << quint16(6) << false;
    QTest::newRow("ISO 21496-1, Middle")
        << QStringList{"-W", "100", "-H", "100", "--cut", "Middle"} << "hdr_100x100.jpg"
        << QSize(25, 25) << 60 << 180 << quint16(1) << true;
}

// The result's second MPF image is its gain map: its offset is at an SOI, it has
// the result's proportions at the photo's quarter scale, and its edges show the
// gain of the place the crop came from; the XMP's length for it is its own, or
// the ISO blocks are each where they were.
void TestResizerCliGainMap::carried() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, result);
    QFETCH(QSize, gainMapSize);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(quint16, orientation);
    QFETCH(bool, iso);
    const Outcome outcome = run(arguments + QStringList{photo(Damage::None, orientation, iso)});
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(outcome.err.isEmpty(), qPrintable(outcome.err));
    const QString path = dir->filePath("out/" + result);
    const QByteArray gainMap = exiftool({"-b", "-MPImage2", path});
    QImage image = QImage::fromData(gainMap, "JPEG");
    if (orientation == 6)
        image = image.transformed(QTransform().rotate(-90));
    QCOMPARE(image.size(), gainMapSize);
    const int span = gainmapfixture::width;
    QVERIFY2(qAbs(columnMean(image, 0) - 255 * left / span) <= 14,
             qPrintable(QString::number(columnMean(image, 0))));
    QVERIFY2(qAbs(columnMean(image, image.width() - 1) - 255 * right / span) <= 14,
             qPrintable(QString::number(columnMean(image, image.width() - 1))));
    const QByteArray bytes = contents(path);
    const QList<QByteArray> starts = exiftool({"-s3", "-MPImageStart", path}).split('\n');
    QCOMPARE(bytes.mid(starts.value(0).toLongLong(), 2), QByteArray("\xFF\xD8"));
    QCOMPARE(bytes.mid(starts.value(0).toLongLong()), gainMap);
    if (iso) {
        QVERIFY(bytes.left(starts.value(0).toLongLong()).contains(gainmapfixture::isoBlock(false)));
        QVERIFY(gainMap.contains(gainmapfixture::isoBlock(true)));
        return;
    }
    QVERIFY(gainMap.contains("hdr-gain-map"));
    const QByteArray xmp = otherreaders::exiv2Says("-PXkv", path);
    const QRegularExpression length("Item:Length +" + QString::number(gainMap.size()) + "$",
                                    QRegularExpression::MultilineOption);
    QVERIFY2(length.match(QString::fromUtf8(xmp)).hasMatch(), xmp.constData());
}

void TestResizerCliGainMap::notHeld_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("named"); // the warning, none for a result that asked for none
    QTest::newRow("WebP") << QStringList{"--output-format", "webp"} << Damage::None
                          << "hdr_150x150.webp"
                          << "the gain map (WebP has no place for it)";
    QTest::newRow("stripped") << QStringList{"--strip-metadata"} << Damage::None
                              << "hdr_150x150.jpg" << QString();
    QTest::newRow("offset past the end")
        << QStringList() << Damage::OffsetPastEnd << "hdr_150x150.jpg"
        << "the gain map (damaged)";
    QTest::newRow("size of 0") << QStringList() << Damage::NoSize << "hdr_150x150.jpg"
                               << "the gain map (damaged)";
}

// The plain photo, its XMP without a claim of a gain map, and the loss on the
// warning line and in the manifest.
void TestResizerCliGainMap::notHeld() {
    QFETCH(QStringList, arguments);
    QFETCH(Damage, damage);
    QFETCH(QString, result);
    QFETCH(QString, named);
    const Outcome outcome = run(arguments + QStringList{"--manifest", "-", photo(damage)});
    QCOMPARE(outcome.exitCode, 0);
    const QString path = dir->filePath("out/" + result);
    const QByteArray bytes = contents(path);
    QVERIFY2(!bytes.isEmpty(), qPrintable(QDir(dir->filePath("out")).entryList().join(' ')));
    QVERIFY(!bytes.contains("MPF"));
    QVERIFY(!bytes.contains("hdr-gain-map"));
    QVERIFY(!bytes.contains("photos/1.0/container"));
    QCOMPARE(bytes.count("\xFF\xD8"), result.endsWith(".jpg") ? 1 : 0);
    const QJsonArray warnings = QJsonDocument::fromJson(outcome.out)
                                    .object()["photos"][0]["results"][0]["warnings"]
                                    .toArray();
    if (named.isEmpty()) {
        QVERIFY2(outcome.err.isEmpty(), qPrintable(outcome.err));
        QVERIFY(warnings.isEmpty());
        return;
    }
    QVERIFY2(outcome.err.contains(": warning: written without " + named), qPrintable(outcome.err));
    QCOMPARE(warnings, QJsonArray{"written without " + named});
}

// A photo whose XMP tells of a gain map its format does not give (as libheif
// gives none of a HEIC photo's): the JPEG result is the plain photo, its XMP
// keeps the rest without the claim, and the loss is named.
void TestResizerCliGainMap::notRead() {
    const QString source = dir->filePath("hdr.png");
    QImage image(240, 120, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QVERIFY(image.save(source, "PNG"));
    QProcess exiv2;
    exiv2.start("exiv2", {"-M", "reg hdrgm http://ns.adobe.com/hdr-gain-map/1.0/", "-M",
                          "set Xmp.hdrgm.Version 1.0", "-M", "set Xmp.dc.title a title", source});
    QVERIFY(exiv2.waitForFinished(60000) && exiv2.exitCode() == 0);
    const Outcome outcome = run({source});
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(outcome.err.contains(
                 ": warning: written without the gain map (not read from this kind of photo)"),
             qPrintable(outcome.err));
    const QByteArray xmp = otherreaders::exiv2Says("-PXkv", dir->filePath("out/hdr_150x150.jpg"));
    QVERIFY2(xmp.contains("a title") && !xmp.contains("hdrgm"), xmp.constData());
}

QTEST_GUILESS_MAIN(TestResizerCliGainMap)
#include "tst_resizercligainmap.moc"
