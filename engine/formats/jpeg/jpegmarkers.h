#pragma once

#include <QByteArray>
#include <QIODevice>

namespace engine {

// Every scan of a progressive JPEG is a pass over the whole image's coefficients,
// so a small file of many tiny scans costs as much as a huge photo. libjpeg-turbo
// bounds them for its own tools (djpeg -maxscans, TurboJPEG's scan limit, 500 in
// its fuzzers); the encoders' scripts use about ten, and no more than a few dozen.
constexpr int maxJpegScans = 1000;

// libjpeg keeps the segments it saves (comments, application data) in a list it
// walks to its end for each new one: quadratic in their number. Room for a
// thousand scans' own tables and for the most chunks a colour profile takes.
constexpr int maxJpegMarkers = 5000;

namespace jpegmarker {
constexpr uchar soi = 0xD8;
constexpr uchar eoi = 0xD9;
constexpr uchar sos = 0xDA;
} // namespace jpegmarker

// TEM, RST0 to RST7, SOI and EOI: the markers that carry no length.
bool jpegMarkerHasNoLength(uchar marker);

// SOF0 to SOF15, less DHT, JPG and DAC, which share the range.
bool isJpegFrameMarker(uchar marker);

// One marker segment as it lies in the stream; offsets from the walk's start.
struct JpegSegment {
    uchar marker = 0;
    int length = 0;     // its length field, its own two bytes included; 0 for EOI
    qint64 start = 0;   // at its 0xFF, the first of any fill bytes
    qint64 payload = 0; // past the marker and its length field
    qint64 end = 0;     // past the payload and, for a scan of a whole stream, its data

    qint64 payloadEnd() const { return payload + qMax(length, 2) - 2; }
};

// Walks a JPEG stream's marker segments by their lengths, as libjpeg reads them:
// bytes up to a 0xFF, its fill bytes and the stuffed 0xFF 0x00 are stepped over,
// the markers that carry no length are passed (only EOI is given, as the last
// segment), and a scan's entropy-coded data with its restart markers is skipped.
// A length under 2 counts as 2. Bounded as libjpeg's decode must be: past
// maxJpegScans scans or maxJpegMarkers segments it stops. One linear pass.
class JpegMarkers {
  public:
    enum class Stop {
        None,
        Image,   // after EOI
        Header,  // after the first scan's header, in a walk of the header
        Bytes,   // the bytes end before the next segment's marker and length
        Cut,     // segment()'s length runs past the end
        Scans,   // segment() is a scan past the limit
        Markers, // segment() is a segment past the limit
    };

    enum class Reach { Stream, Header };

    // Over bytes in memory, from offset from (past the SOI): the whole stream, or
    // its header up to the first scan's.
    JpegMarkers(const uchar *data, qint64 size, Reach reach = Reach::Stream, qint64 from = 2);
    // Over a device's header from where it stands, reading forward only (offsets
    // from there). A sequential device's segment that runs past its end stops
    // the walk at the next step.
    explicit JpegMarkers(QIODevice *device);

    // The next segment; false when the walk stops.
    bool next();
    const JpegSegment &segment() const { return current; }
    Stop stop() const { return stopped; }
    // Over a device: the current segment's payload, read once (short at the end).
    QByteArray readPayload();

  private:
    bool nextMarker(uchar *marker);
    bool nextPrefixInMemory();
    bool nextPrefixOnDevice();
    bool readByte(uchar *byte);
    bool readLength(int *length);
    qint64 entropyEnd(qint64 from) const;
    bool skipToEnd();
    bool measured();
    bool counted();
    bool stopWith(Stop why);

    const uchar *data = nullptr;
    qint64 size = -1; // unknown on a sequential device
    QIODevice *device = nullptr;
    bool headerOnly = false;
    qint64 at = 0; // where the walk reads next
    int scans = 0;
    int markers = 0;
    Stop stopped = Stop::None;
    JpegSegment current;
};

} // namespace engine
