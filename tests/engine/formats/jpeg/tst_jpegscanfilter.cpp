#include "enginefixtures.h"
#include "enginetestmain.h"
#include "jpegdecoder.h"
#include "jpegscanfilter.h"

#include <QProcess>
#include <QTest>

using namespace engine;

// The fixtures are cjpeg's, of one 320 x 240 picture at quality 90:
//   baseline     cjpeg's defaults
//   progressive  -progressive: libjpeg's own scan script, as cameras, ImageMagick and
//                the benchmark's progressive photos have it (4:2:0)
//   bands        -sample 1x1 -restart 2 -scans: AC bands split at 10 and 13,
//                successive approximation, restart markers in the scans; Cr's
//                last refinement spans both its bands
//   unusual      -sample 2x1 -scans: DC scans one component at a time, Cr first,
//                the high bands before the low ones
namespace {

QByteArray fixture(const QString &name) {
    const QByteArray bytes =
        fixtures::contentOf(QStringLiteral(FIXTURES_DIR "/progressive/") +
                            name.section(QLatin1Char(' '), 0, 0) + QStringLiteral(".jpg"));
    // "cut": the stream ends in the middle of its scans.
    return name.endsWith(QLatin1String(" cut")) ? bytes.left(bytes.size() * 6 / 10) : bytes;
}

QList<JpegComponentScale> everyComponentAt(int idctSize) {
    return {{1, idctSize}, {2, idctSize}, {3, idctSize}};
}

// libjpeg's own decode of every scan at the scale, by its djpeg.
QImage djpegDecode(const QByteArray &bytes, int eighths) {
    QProcess djpeg;
    djpeg.start(
        QStringLiteral("djpeg"),
        {QStringLiteral("-scale"), QStringLiteral("%1/8").arg(eighths), QStringLiteral("-pnm")});
    djpeg.write(bytes);
    djpeg.closeWriteChannel();
    if (!djpeg.waitForFinished(60'000))
        return QImage();
    return QImage::fromData(djpeg.readAllStandardOutput(), "PPM")
        .convertToFormat(QImage::Format_RGB888);
}

} // namespace

class TestJpegScanFilter : public QObject {
    Q_OBJECT

  private slots:
    void dropsWhatTheInverseDctDoesNotRead_data();
    void dropsWhatTheInverseDctDoesNotRead();
    void reducedDecodeIsTheWholeDecode_data();
    void reducedDecodeIsTheWholeDecode();
};

// Every component at one inverse DCT size, as 4:4:4 decodes at that scale.
void TestJpegScanFilter::dropsWhatTheInverseDctDoesNotRead_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("idctSize");
    QTest::addColumn<int>("dropped");
    QTest::addRow("baseline, 1") << "baseline" << 1 << 0;
    // DC alone: every AC scan, as coefficients 1 to 9 end complete.
    QTest::addRow("progressive, 1") << "progressive" << 1 << 8;
    // Each of libjpeg's AC bands starts within the 3 x 3 square.
    QTest::addRow("progressive, 3") << "progressive" << 3 << 0;
    QTest::addRow("bands, 1") << "bands" << 1 << 14;
    // 13 to 63 lies beyond the 3 x 3 square (up to 12), 10 to 12 does not; Cr's refinement
    // of 1 to 63 is read against its first 13 to 63, which it keeps.
    QTest::addRow("bands, 3") << "bands" << 3 << 5;
    // The reduced 2 x 2 and 4 x 4 read odd rows and columns up to 7.
    QTest::addRow("bands, 2") << "bands" << 2 << 0;
    QTest::addRow("bands, 4") << "bands" << 4 << 0;
    QTest::addRow("bands, 8") << "bands" << 8 << 0;
    QTest::addRow("unusual, 1") << "unusual" << 1 << 6;
    QTest::addRow("unusual, 3") << "unusual" << 3 << 3;
    // Without its end the stream is kept whole, as libjpeg would read it.
    QTest::addRow("progressive cut, 1") << "progressive cut" << 1 << 0;
}

void TestJpegScanFilter::dropsWhatTheInverseDctDoesNotRead() {
    QFETCH(QString, name);
    QFETCH(int, idctSize);
    QFETCH(int, dropped);
    const QByteArray bytes = fixture(name);
    QVERIFY(!bytes.isEmpty());
    const JpegScanFilter filter(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(),
                                everyComponentAt(idctSize));
    QCOMPARE(filter.droppedScans(), dropped);
    qint64 kept = 0;
    for (const JpegSpan &span : filter.spans())
        kept += span.size;
    QCOMPARE(kept<bytes.size(), dropped> 0);
}

// libjpeg picks each component's inverse DCT size itself (4:2:0 chroma at twice the
// luma's): the decoder's pixels must be those of the whole stream at every scale.
void TestJpegScanFilter::reducedDecodeIsTheWholeDecode_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("eighths");
    for (const char *name : {"baseline", "progressive", "bands", "unusual", "progressive cut"})
        for (int eighths : {1, 2, 3, 4, 8})
            QTest::addRow("%s, %d/8", name, eighths) << QString::fromLatin1(name) << eighths;
}

void TestJpegScanFilter::reducedDecodeIsTheWholeDecode() {
    QFETCH(QString, name);
    QFETCH(int, eighths);
    const QByteArray bytes = fixture(name);
    const QImage whole = djpegDecode(bytes, eighths);
    QVERIFY2(!whole.isNull(), "djpeg (libjpeg-turbo-progs) is needed");
    const QImage reduced =
        decodeJpegScaled(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(), eighths)
            .convertToFormat(QImage::Format_RGB888);
    QCOMPARE(reduced.size(), whole.size());
    QVERIFY(reduced == whole);
}

ENGINE_GUILESS_TEST_MAIN(TestJpegScanFilter)
#include "tst_jpegscanfilter.moc"
