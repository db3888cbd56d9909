#include "clirun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Outcome = clirun::Outcome;

// A program of another project run to its end; false, with its words, when it fails.
bool ran(const QString &program, const QStringList &arguments, QByteArray *output = nullptr) {
    QProcess process;
    process.start(program, arguments);
    const bool ok = process.waitForFinished(60000) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (output)
        *output = process.readAllStandardOutput();
    if (!ok)
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return ok;
}

// The result as libwebp's or libavif's own decoder gives it, unpremultiplied;
// a JPEG as Qt reads it.
QImage readBack(const QString &path) {
    const QString png = path + QStringLiteral(".png");
    if (path.endsWith(".webp") && !ran("dwebp", {"-quiet", path, "-o", png}))
        return QImage();
    if (path.endsWith(".avif") && !ran("avifdec", {path, png}))
        return QImage();
    return QImage(path.endsWith(".jpg") ? path : png);
}

// libwebp's own word on the file: its ALPH chunk or the alpha bit of VP8X.
bool webpinfoSaysAlpha(const QString &path) {
    QByteArray said;
    return ran("webpinfo", {path}, &said) && said.contains("Alpha: 1");
}

// Every pixel with some cover is the photo's red, neither darkened by the
// transparent black beside it nor fringed; some are wholly transparent, some
// wholly opaque. partial counts those partly covered: the edge.
QString transparencyProblem(const QImage &image, int *partial) {
    int clear = 0, solid = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            clear += qAlpha(pixel) == 0;
            solid += qAlpha(pixel) == 255;
            *partial += qAlpha(pixel) > 0 && qAlpha(pixel) < 255;
            if (qAlpha(pixel) >= 64 && (qRed(pixel) < 200 || qGreen(pixel) > 60))
                return QString("(%1, %2) is %3")
                    .arg(x)
                    .arg(y)
                    .arg(QColor::fromRgba(pixel).name(QColor::HexArgb));
        }
    return clear && solid ? QString() : QStringLiteral("not half transparent");
}

// A JPEG shows the transparent half white: every pixel red or white or between.
QString whiteProblem(const QImage &image) {
    int white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            white += qGreen(pixel) > 235 && qBlue(pixel) > 235;
            if (qRed(pixel) < 200 || qAbs(qGreen(pixel) - qBlue(pixel)) > 40)
                return QString("(%1, %2) is %3").arg(x).arg(y).arg(QColor(pixel).name());
        }
    return white ? QString() : QStringLiteral("no white");
}

} // namespace

// Transparent photos into WebP and AVIF, and GIF photos, read back by the
// decoders of libwebp and libavif.
class TestResizerCliAlpha : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void transparencyKept_data();
    void transparencyKept();
    void padded_data();
    void padded();
    void gif_data();
    void gif();

  private:
    Outcome run(const QStringList &arguments);
    QString halfTransparent();
    QString gifPhoto(const QString &name, bool cutOff);
    QString result(const QString &name) const { return dir->filePath("out/" + name); }

    std::unique_ptr<QTemporaryDir> dir;
};

void TestResizerCliAlpha::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(dir->path()).mkdir("out"));
}

Outcome TestResizerCliAlpha::run(const QStringList &arguments) {
    return clirun::run(dir->path(), QStringList{"--dir", dir->filePath("out")} + arguments);
}

// 80 x 60: the left 41 columns transparent black, the rest opaque red, so that a
// result's edge falls inside a pixel.
QString TestResizerCliAlpha::halfTransparent() {
    QImage image(80, 60, QImage::Format_ARGB32);
    image.fill(Qt::red);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 41; ++x)
            image.setPixel(x, y, qRgba(0, 0, 0, 0));
    const QString path = dir->filePath("half.png");
    return image.save(path) ? path : QString();
}

void TestResizerCliAlpha::transparencyKept_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    const QStringList box{"-W", "30", "-H", "30"};
    for (const char *format : {"webp", "avif"}) {
        const QStringList in = box + QStringList{"--output-format", format};
        const QString name = QString("half_30x30.") + format;
        QTest::addRow("%s, lanczos", format) << in << name;
        QTest::addRow("%s, smooth", format) << in + QStringList{"--filter", "smooth"} << name;
        QTest::addRow("%s, smart crop", format) << in + QStringList{"--cut", "Smart"} << name;
        QTest::addRow("%s, size limit", format) << in + QStringList{"--max-size", "3k"} << name;
    }
    // JPEG beside WebP: the same decode, shown on white.
    QTest::newRow("jpeg, lanczos")
        << box + QStringList{"--output-format", "webp,jpeg"} << "half_30x30.jpg";
    QTest::newRow("jpeg, smooth") << box + QStringList{"--output-format", "jpeg,avif", "--filter",
                                                       "smooth"}
                                  << "half_30x30.jpg";
}

// The transparent half stays transparent and the edge keeps its colour: the
// filters work on premultiplied pixels. A JPEG has it white.
void TestResizerCliAlpha::transparencyKept() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    const Outcome outcome = run(arguments + QStringList{halfTransparent()});
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.err));
    const QImage back = readBack(result(name));
    QVERIFY2(!back.isNull(), qPrintable(name));
    if (name.endsWith(".jpg")) {
        QVERIFY(!back.hasAlphaChannel());
        const QString problem = whiteProblem(back.convertToFormat(QImage::Format_RGB32));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        return;
    }
    QVERIFY(back.hasAlphaChannel());
    if (name.endsWith(".webp"))
        QVERIFY(webpinfoSaysAlpha(result(name)));
    int partial = 0;
    const QString problem =
        transparencyProblem(back.convertToFormat(QImage::Format_ARGB32), &partial);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(partial > 0 || arguments.contains("--max-size"), "the edge has no partial pixel");
}

void TestResizerCliAlpha::padded_data() {
    QTest::addColumn<QString>("pad");
    QTest::addColumn<QString>("format");
    QTest::newRow("transparent, webp") << "transparent"
                                       << "webp";
    QTest::newRow("blue, webp") << "#0000ff"
                                << "webp";
    QTest::newRow("blue, avif") << "#0000ff"
                                << "avif";
}

// In a box of 160 x 60 the photo fills the middle 80 columns: its transparent
// half stays transparent, and the margins are the pad's.
void TestResizerCliAlpha::padded() {
    QFETCH(QString, pad);
    QFETCH(QString, format);
    const Outcome outcome = run({"-W", "160", "-H", "60", "-q", "95", "--pad", pad,
                                 "--output-format", format, halfTransparent()});
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.err));
    const QImage back = readBack(result("half_160x60." + format));
    QCOMPARE(back.size(), QSize(160, 60));
    const QRgb margin = back.pixel(10, 30), clear = back.pixel(55, 30), red = back.pixel(100, 30);
    if (pad == "transparent")
        QCOMPARE(qAlpha(margin), 0);
    else
        QVERIFY2(qAlpha(margin) == 255 && qBlue(margin) > 230 && qRed(margin) < 25,
                 qPrintable(QColor::fromRgba(margin).name(QColor::HexArgb)));
    QCOMPARE(qAlpha(clear), 0);
    QVERIFY2(qAlpha(red) == 255 && qRed(red) > 230 && qGreen(red) < 25,
             qPrintable(QColor::fromRgba(red).name(QColor::HexArgb)));
}

// Two frames by ImageMagick, as GIF whatever the name: the first half
// transparent (GIF's transparent colour), half red; the second blue. Cut off,
// the file ends inside the first.
QString TestResizerCliAlpha::gifPhoto(const QString &name, bool cutOff) {
    const QString first = halfTransparent(), second = dir->filePath("blue.png");
    QImage blue(80, 60, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // Noise in the first frame's opaque part gives it data enough to be cut.
    QImage noisy(first);
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 41; x < noisy.width(); ++x)
            noisy.setPixel(x, y, qRgb(255, (x * 7 + y * 13) % 50, (x * y) % 50));
    const QString path = dir->filePath(name);
    if (!blue.save(second) || !noisy.save(first) ||
        !ran("convert", {first, second, "-loop", "0", "gif:" + path}))
        return QString();
    QFile file(path);
    if (cutOff && !(file.open(QIODevice::ReadWrite) && file.resize(file.size() / 4)))
        return QString();
    return path;
}

void TestResizerCliAlpha::gif_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cutOff");
    QTest::newRow("two frames") << "frames.gif" << false;
    QTest::newRow("named .jpg") << "frames.jpg" << false;
    QTest::newRow("cut off") << "frames.gif" << true;
}

// Its first frame, with its transparency in WebP and white in JPEG; a GIF cut
// off is refused, and nothing written.
void TestResizerCliAlpha::gif() {
    QFETCH(QString, name);
    QFETCH(bool, cutOff);
    const QString photo = gifPhoto(name, cutOff);
    QVERIFY(!photo.isEmpty());
    const Outcome outcome = run({"-W", "40", "-H", "30", "--output-format", "webp,jpeg", photo});
    if (cutOff) {
        QCOMPARE(outcome.exitCode, 1);
        QVERIFY2(outcome.err.contains(name + ": not a readable GIF"), qPrintable(outcome.err));
        QCOMPARE(QDir(dir->filePath("out")).entryList(QDir::Files), QStringList());
        return;
    }
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.err));
    const QImage back = readBack(result("frames_40x30.webp"));
    QCOMPARE(back.size(), QSize(40, 30));
    QVERIFY(webpinfoSaysAlpha(result("frames_40x30.webp")));
    QCOMPARE(qAlpha(back.pixel(5, 15)), 0);
    const QRgb red = back.pixel(35, 15);
    QVERIFY2(qAlpha(red) == 255 && qRed(red) > 200 && qBlue(red) < 80,
             qPrintable(QColor::fromRgba(red).name(QColor::HexArgb)));
    const QImage jpeg = readBack(result("frames_40x30.jpg"));
    QVERIFY2(qGreen(jpeg.pixel(5, 15)) > 235 && qBlue(jpeg.pixel(5, 15)) > 235,
             qPrintable(QColor(jpeg.pixel(5, 15)).name()));
}

QTEST_GUILESS_MAIN(TestResizerCliAlpha)
#include "tst_resizerclialpha.moc"
