#include "jpegscanfilter.h"

#include "jpegmarkers.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// The row-major place of each coefficient in zig-zag order, as scans count them.
const int naturalOrder[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                              12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                              35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                              58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The last coefficient that decides libjpeg-turbo's block smoothing.
const int lastSmoothed = 9;

// libjpeg-turbo's reduced inverse DCTs of 2 and 4 (kept from libjpeg 6b) read the odd
// rows and columns beyond their size; those of 3, 5, 6 and 7 read the top-left square.
bool readsLine(int idctSize, int line) {
    switch (idctSize) {
    case 1:
        return line == 0;
    case 2:
        return line <= 1 || line % 2 == 1;
    case 4:
        return line != 4;
    default:
        return idctSize >= 8 || line < idctSize;
    }
}

// Bit k: the inverse DCT reads the coefficient k in zig-zag order.
quint64 readCoefficients(int idctSize) {
    quint64 mask = 0;
    for (int k = 0; k < 64; ++k) {
        const int natural = naturalOrder[k];
        if (readsLine(idctSize, natural / 8) && readsLine(idctSize, natural % 8))
            mask |= quint64(1) << k;
    }
    return mask;
}

quint64 band(int ss, int se) {
    return (~quint64(0) >> (63 - se)) & (~quint64(0) << ss);
}

// Between two segments the walk steps over stray bytes as libjpeg does; a stuffed
// zero or a marker without a length there is damage a decode may read otherwise,
// and the stream is kept whole.
bool steppedOverMarker(const uchar *between, qint64 size) {
    return size > 0 && std::memchr(between, 0xFF, size_t(size));
}

} // namespace

JpegScanFilter::JpegScanFilter(const uchar *data, qint64 size,
                               const QList<JpegComponentScale> &components) {
    kept = {JpegSpan{0, size}};
    if (!parse(data, size) || !progressive)
        return;
    lowComplete = std::all_of(lowAl.cbegin(), lowAl.cend(), [](int al) { return al == 0; });
    QList<JpegSpan> spans;
    qint64 from = 0;
    for (const Scan &scan : std::as_const(scans)) {
        if (!droppable(scan, components))
            continue;
        spans.append(JpegSpan{from, scan.start - from});
        from = scan.end;
        ++dropped;
    }
    if (dropped == 0)
        return;
    spans.append(JpegSpan{from, size - from});
    kept = spans;
}

// Walks the segments by their lengths up to the end marker; false when the
// stream is cut short or a frame or scan header makes no sense. The walk's bound
// on scans keeps their bands' pairwise joins within the decode's own limit.
bool JpegScanFilter::parse(const uchar *data, qint64 size) {
    if (size < 4 || data[0] != 0xFF || data[1] != jpegmarker::soi)
        return false;
    JpegMarkers walk(data, size);
    for (qint64 end = 2; walk.next(); end = walk.segment().end) {
        const JpegSegment &segment = walk.segment();
        if (steppedOverMarker(data + end, segment.start - end))
            return false;
        if (segment.marker == jpegmarker::eoi)
            return !frameIds.isEmpty();
        if (segment.length < 2)
            return false;
        const uchar *payload = data + segment.payload;
        if (isJpegFrameMarker(segment.marker) &&
            !readFrame(segment.marker, payload, segment.length - 2))
            return false;
        if (segment.marker == jpegmarker::sos) {
            Scan scan{segment.start, segment.end};
            if (!readScan(payload, segment.length - 2, &scan))
                return false;
            noteLowCoefficients(scan);
            scans.append(scan);
        }
    }
    return false;
}

bool JpegScanFilter::readFrame(uchar marker, const uchar *segment, int length) {
    if (!frameIds.isEmpty() || length < 6 || length < 6 + 3 * segment[5])
        return false;
    progressive = marker == 0xC2 || marker == 0xCA;
    for (int i = 0; i < segment[5]; ++i)
        frameIds.append(segment[6 + 3 * i]);
    lowAl = QList<int>(frameIds.size() * lastSmoothed, -1);
    return !frameIds.isEmpty();
}

bool JpegScanFilter::readScan(const uchar *segment, int length, Scan *scan) const {
    if (frameIds.isEmpty() || length < 1)
        return false;
    const int count = segment[0];
    if (count < 1 || length != 1 + 2 * count + 3)
        return false;
    const uchar *band = segment + 1 + 2 * count;
    scan->ss = band[0];
    scan->se = band[1];
    scan->al = band[2] & 15;
    if (scan->ss > scan->se || scan->se > 63)
        return false;
    if (scan->ss > 0) { // an AC scan has one component
        scan->component = int(frameIds.indexOf(segment[1]));
        return count == 1 && scan->component >= 0;
    }
    return true;
}

// libjpeg's coef_bits of coefficients 1 to 9 once the whole stream is read.
void JpegScanFilter::noteLowCoefficients(const Scan &scan) {
    if (scan.component < 0)
        return;
    for (int k = scan.ss; k <= std::min(scan.se, lastSmoothed); ++k)
        lowAl[scan.component * lastSmoothed + k - 1] = scan.al;
}

// The scan's band joined with those of the component's scans that overlap it, and of
// those that overlap them: a refinement scan is read against what the scans before it
// left in its band, so they go together or stay together.
std::pair<int, int> JpegScanFilter::linkedBand(const Scan &scan) const {
    int first = scan.ss;
    int last = scan.se;
    for (bool grown = true; grown;) {
        grown = false;
        for (const Scan &other : scans) {
            if (other.component != scan.component || other.ss > last || other.se < first ||
                (other.ss >= first && other.se <= last))
                continue;
            first = std::min(first, other.ss);
            last = std::max(last, other.se);
            grown = true;
        }
    }
    return {first, last};
}

bool JpegScanFilter::droppable(const Scan &scan,
                               const QList<JpegComponentScale> &components) const {
    if (scan.component < 0)
        return false;
    const auto [first, last] = linkedBand(scan);
    if (first <= lastSmoothed && !lowComplete)
        return false;
    const int id = frameIds[scan.component];
    const auto scale = std::find_if(components.cbegin(), components.cend(),
                                    [id](const JpegComponentScale &c) { return c.id == id; });
    return scale != components.cend() &&
           (band(first, last) & readCoefficients(scale->idctSize)) == 0;
}

} // namespace engine
