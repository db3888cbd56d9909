#include "enginefixtures.h"
#include "enginetestmain.h"
#include "imagesource.h"
#include "jpegdecoder.h"
#include "jpeglimits.h"
#include "scaledsource.h"

#include <QTemporaryDir>
#include <QTest>

// A small file of many scans or marker segments is refused for what it holds,
// whatever it claims to show; one within the limits decodes. That the walk is
// linear shows in a file of 200,000 segments being refused at all.
class TestJpegLimits : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void limits_data();
    void limits();
    void libjpegBoundsScans();

  private:
    QTemporaryDir dir;
    QByteArray progressive;
};

namespace {

// libjpeg's simple progression for colour.
const int fixtureScans = 10;

// A refinement of the first component's DC, one byte of data: the least a scan takes.
QByteArray scans(int count) {
    return QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x10\x00", 11).repeated(count);
}

QByteArray comments(int count) {
    return QByteArray("\xFF\xFE\x00\x02", 4).repeated(count);
}

QByteArray beforeEnd(const QByteArray &jpeg, const QByteArray &segments) {
    return jpeg.chopped(2) + segments + jpeg.right(2);
}

QByteArray afterStart(const QByteArray &jpeg, const QByteArray &segments) {
    return jpeg.left(2) + segments + jpeg.mid(2);
}

QByteArray claiming(QByteArray jpeg, int side) {
    const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC2", 2));
    for (int at : {5, 7}) {
        jpeg[frame + at] = char(side >> 8);
        jpeg[frame + at + 1] = char(side & 0xFF);
    }
    return jpeg;
}

} // namespace

void TestJpegLimits::initTestCase() {
    QVERIFY(dir.isValid());
    progressive = fixtures::progressiveJpeg(fixtures::noisy(QSize(16, 16)));
    QCOMPARE(progressive.count(QByteArray("\xFF\xDA", 2)), fixtureScans);
}

void TestJpegLimits::limits_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refused"); // empty: decoded
    QTest::addColumn<bool>("inHeader");   // refused by a probe of the header alone
    const QString scansOver = QString("too many scans (over %1)").arg(engine::maxJpegScans);
    const QString markersOver = QString("too many markers (over %1)").arg(engine::maxJpegMarkers);
    const int room = engine::maxJpegScans - fixtureScans;

    QTest::newRow("as written") << progressive << QString() << false;
    QTest::newRow("scans at the limit")
        << beforeEnd(progressive, scans(room)) << QString() << false;
    QTest::newRow("one scan over") << beforeEnd(progressive, scans(room + 1)) << scansOver << false;
    QTest::newRow("20,000 scans claiming 8000 x 8000")
        << claiming(beforeEnd(progressive, scans(20'000)), 8000) << scansOver << false;
    QTest::newRow("1000 comments") << afterStart(progressive, comments(1000)) << QString() << false;
    QTest::newRow("5000 comments")
        << afterStart(progressive, comments(engine::maxJpegMarkers)) << markersOver << true;
    QTest::newRow("200,000 comments")
        << afterStart(progressive, comments(200'000)) << markersOver << true;
    QTest::newRow("5000 comments after the scans")
        << beforeEnd(progressive, comments(engine::maxJpegMarkers)) << markersOver << false;
}

void TestJpegLimits::limits() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refused);
    QFETCH(bool, inHeader);
    const QString path = dir.filePath("limits.jpg");
    QVERIFY(fixtures::writeBytes(path, bytes));

    // A probe of the whole bytes walks them all; one of the file, its header only.
    QCOMPARE(engine::readSourceHeader(bytes).problem, refused);
    const engine::SourceHeader header = engine::readSourceHeader(path);
    QCOMPARE(header.problem, inHeader ? refused : QString());
    const engine::RowImage row = engine::readRowImage(path);
    QCOMPARE(row.readable, refused.isEmpty());
    // Decoded whole and reduced (where the scans are filtered first).
    const engine::SourceImage sources[] = {engine::loadSource(path),
                                           engine::loadScaledSource(path, header, QSize(4, 4))};
    for (const engine::SourceImage &source : sources) {
        QCOMPARE(source.image.isNull(), !refused.isEmpty());
        if (!refused.isEmpty())
            QCOMPARE(source.problem, refused);
    }
}

// libjpeg's own decode stops past the limit too, whoever calls it.
void TestJpegLimits::libjpegBoundsScans() {
    const int room = engine::maxJpegScans - fixtureScans;
    for (int extra : {room, room + 1}) {
        const QByteArray bytes = beforeEnd(progressive, scans(extra));
        const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
        QCOMPARE(engine::decodeJpegScaled(data, bytes.size(), 8).isNull(), extra > room);
    }
}

ENGINE_TEST_MAIN(TestJpegLimits)
#include "tst_jpeglimits.moc"
