/*
 * Checks how JpegMarkers walks a JPEG stream, using short byte strings whose segments can be
 * counted by hand. Each walk is flattened to a list of strings, one per segment and a last one for
 * the stop, so a single comparison covers offsets, order and ending. The same bytes are walked in
 * full, up to the first scan's header, and from a device, and the last two must agree. A second
 * table builds long streams around the limits on scans and segments.
 */
#include "enginetestmain.h"
#include "jpeglimits.h"
#include "jpegmarkers.h"

#include <QBuffer>
#include <QTest>

using engine::JpegMarkers;

// The walk over hand-made streams, against segment lists worked out by hand:
// "marker start payload end length" each, then why the walk stopped.
class TestJpegMarkers : public QObject {
    Q_OBJECT

  private slots:
    void walk_data();
    void walk();
    void limits_data();
    void limits();
};

namespace {

QString stopName(JpegMarkers::Stop stop) {
    switch (stop) {
    case JpegMarkers::Stop::Image:
        return "image";
    case JpegMarkers::Stop::Header:
        return "header";
    case JpegMarkers::Stop::Bytes:
        return "bytes";
    case JpegMarkers::Stop::Cut:
        return "cut";
    case JpegMarkers::Stop::Scans:
        return "scans";
    case JpegMarkers::Stop::Markers:
        return "markers";
    default:
        return "none";
    }
}

// The marker is two hex digits, the rest decimal. ffe00004aabb at offset 2 gives "e0 2 6 8 4": the
// payload starts after marker and length, and the length counts its own two bytes.
QString described(const engine::JpegSegment &segment) {
    return QString("%1 %2 %3 %4 %5")
        .arg(segment.marker, 2, 16, QChar('0'))
        .arg(segment.start)
        .arg(segment.payload)
        .arg(segment.end)
        .arg(segment.length);
}

// The segments given, then why the walk stopped, with the segment it stopped at
// when cut short.
QStringList walked(JpegMarkers &walk) {
    QStringList seen;
    while (walk.next())
        seen << described(walk.segment());
    // After a cut, segment() still holds the segment that did not fit, though next() returned
    // false for it.
    const bool atSegment = walk.stop() == JpegMarkers::Stop::Cut;
    seen << stopName(walk.stop()) + (atSegment ? ' ' + described(walk.segment()) : QString());
    return seen;
}

} // namespace

void TestJpegMarkers::walk_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("segments");
    QTest::addColumn<QString>("stop");               // with the segment it stopped at, if any
    QTest::addColumn<QStringList>("headerSegments"); // with the stop; none: the same

    // fromHex skips characters that are not hex digits, so the spaces in the rows only set the
    // parts of a stream apart.
    const auto hex = [](const char *text) { return QByteArray::fromHex(text); };
    QTest::newRow("a segment and a scan")
        << hex("ffd8 ffe00004aabb ffda000301 1234 ffd9")
        << QStringList{"e0 2 6 8 4", "da 8 12 15 3", "d9 15 17 17 0"} << "image"
        << QStringList{"e0 2 6 8 4", "da 8 12 13 3", "header"};
    // ff00 and the restart markers ffd0 and ffd7 are part of the scan's data, so the scan runs on
    // from 7 to the ffd9 at 17.
    QTest::newRow("stuffed zero and restarts in a scan")
        << hex("ffd8 ffda000301 12ff0034ffd056ffd778 ffd9")
        << QStringList{"da 2 6 17 3", "d9 17 19 19 0"} << "image"
        << QStringList{"da 2 6 7 3", "header"};
    // Before a marker they belong to it; after a scan's data, to the data.
    QTest::newRow("fill bytes") << hex("ffd8 ffffffe10002 ffda000301 12 ffffd9")
                                << QStringList{"e1 2 8 8 2", "da 8 12 15 3", "d9 15 17 17 0"}
                                << "image" << QStringList{"e1 2 8 8 2", "da 8 12 13 3", "header"};
    // Offsets 2 to 9 hold four pairs that yield no segment; the first one listed is the comment at
    // 10. The second ffd8 does not restart anything.
    QTest::newRow("markers without a length and a stuffed zero between segments")
        << hex("ffd8 ff01 ffd0 ffd8 ff00 fffe0002 ffd9")
        << QStringList{"fe 10 14 14 2", "d9 14 16 16 0"} << "image" << QStringList();
    QTest::newRow("bytes before a marker")
        << hex("ffd8 0102 fffe0002 ffd9") << QStringList{"fe 4 8 8 2", "d9 8 10 10 0"} << "image"
        << QStringList();
    // A length below 2 cannot even cover its own field. The walk moves on past those two bytes, so
    // payload and end are equal, and reports the length as it was read.
    QTest::newRow("lengths under 2")
        << hex("ffd8 fffe0000 fffe0001 ffd9")
        << QStringList{"fe 2 6 6 0", "fe 6 10 10 1", "d9 10 12 12 0"} << "image" << QStringList();
    QTest::newRow("nothing after EOI")
        << hex("ffd8 ffd9 fffe0002") << QStringList{"d9 2 4 4 0"} << "image" << QStringList();
    // The end is the one claimed: the length field at 8 plus 16 is 24, while the stream has only
    // 11 bytes.
    QTest::newRow("a length past the end")
        << hex("ffd8 fffe0002 ffe10010aa") << QStringList{"fe 2 6 6 2"} << "cut e1 6 10 24 16"
        << QStringList();
    QTest::newRow("a scan header past the end")
        << hex("ffd8 ffda0008 01") << QStringList() << "cut da 2 6 12 8" << QStringList();
    // With only one of the two length bytes present there is no end to work out, so the stop is
    // "bytes" and not "cut".
    QTest::newRow("a cut length") << hex("ffd8 ffe100") << QStringList() << "bytes"
                                  << QStringList();
    QTest::newRow("a cut marker") << hex("ffd8 fffe0002 ffff") << QStringList{"fe 2 6 6 2"}
                                  << "bytes" << QStringList();
    // The scan's data reaches the end of the stream, so the scan itself is still given, ending at
    // 9, and only the next step finds no more bytes.
    QTest::newRow("no EOI") << hex("ffd8 ffda000301 1234") << QStringList{"da 2 6 9 3"} << "bytes"
                            << QStringList{"da 2 6 7 3", "header"};
}

void TestJpegMarkers::walk() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, segments);
    QFETCH(QString, stop);
    QFETCH(QStringList, headerSegments);

    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    JpegMarkers walk(data, bytes.size());
    QCOMPARE(walked(walk), segments + QStringList{stop});
    // A finished walk stays finished: asking again must not start over or give another segment.
    QVERIFY(!walk.next());

    // The header's walk ends with the first scan's header, in memory as from a
    // device (walked from its start).
    JpegMarkers header(data, bytes.size(), JpegMarkers::Reach::Header, 0);
    const QStringList inHeader = walked(header);
    // An empty headerSegments stands for the full walk's result, used by the rows without a
    // complete scan header.
    QCOMPARE(inHeader, headerSegments.isEmpty() ? segments + QStringList{stop} : headerSegments);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    JpegMarkers onDevice(&buffer);
    QCOMPARE(walked(onDevice), inHeader);
}

void TestJpegMarkers::limits_data() {
    QTest::addColumn<int>("comments");
    QTest::addColumn<int>("scans");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<int>("given"); // segments before the stop

    const int scans = engine::maxJpegScans;
    const int markers = engine::maxJpegMarkers;
    // The closing EOI is given as a segment too, hence the one more; it does not count against
    // either limit, as the row for segments at the limit shows.
    QTest::newRow("scans at the limit") << 0 << scans << "image" << scans + 1;
    QTest::newRow("one scan over") << 0 << scans + 1 << "scans" << scans;
    QTest::newRow("segments at the limit") << markers << 0 << "image" << markers + 1;
    QTest::newRow("one segment over") << markers + 1 << 0 << "markers" << markers;
    // The comments and scans add up to markers + 1, so the last scan breaks both limits at once,
    // and the scan limit is the one named.
    QTest::newRow("one segment over in a scan over: the scans")
        << markers - scans << scans + 1 << "scans" << markers;
}

void TestJpegMarkers::limits() {
    QFETCH(int, comments);
    QFETCH(int, scans);
    QFETCH(QString, stop);
    QFETCH(int, given);

    // Each comment is an empty segment of four bytes, each scan a header with one payload byte and
    // one byte of data.
    const QByteArray bytes =
        QByteArray::fromHex("ffd8") + QByteArray::fromHex("fffe0002").repeated(comments) +
        QByteArray::fromHex("ffda000301 00").repeated(scans) + QByteArray::fromHex("ffd9");
    JpegMarkers walk(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
    int seen = 0;
    while (walk.next())
        ++seen;
    QCOMPARE(stopName(walk.stop()), stop);
    QCOMPARE(seen, given);
}

ENGINE_GUILESS_TEST_MAIN(TestJpegMarkers)
#include "tst_jpegmarkers.moc"
