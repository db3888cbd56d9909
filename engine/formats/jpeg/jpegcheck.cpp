#include "jpegcheck.h"

#include "jpegmarkers.h"
#include "sourceopen.h"

#include <QFile>

namespace engine {

namespace {

const uchar markerPrefix = 0xFF;

// The first header segment whose marker is wanted, walked to by the lengths (an
// EXIF thumbnail holds a complete JPEG of its own); one cut short by the end too.
template <typename Wanted>
bool findSegment(const uchar *data, qint64 size, Wanted wanted, JpegSegment *found) {
    JpegMarkers walk(data, size, JpegMarkers::Reach::Header);
    for (bool more = true; more;) {
        more = walk.next();
        if ((more || walk.stop() == JpegMarkers::Stop::Cut) && wanted(walk.segment().marker)) {
            *found = walk.segment();
            return true;
        }
    }
    return false;
}

// The offset of the first scan's data.
qint64 firstScanData(const uchar *data, qint64 size) {
    JpegSegment scan;
    const auto isScan = [](uchar marker) { return marker == jpegmarker::sos; };
    return findSegment(data, size, isScan, &scan) ? scan.payloadEnd() : -1;
}

} // namespace

bool jpegEndsEarly(const uchar *data, qint64 size) {
    if (size < 4 || data[0] != markerPrefix || data[1] != jpegmarker::soi)
        return true;
    const qint64 scan = firstScanData(data, size);
    if (scan < 0)
        return true;
    // Inside entropy-coded data a 0xFF byte is always stuffed or a marker, so
    // the first 0xFF 0xD9 from here on is the real end of the image.
    for (qint64 at = scan; at + 1 < size; ++at) {
        if (data[at] == markerPrefix && data[at + 1] == jpegmarker::eoi)
            return false;
    }
    return true;
}

int jpegComponents(const uchar *data, qint64 size) {
    if (size < 4 || data[0] != markerPrefix || data[1] != jpegmarker::soi)
        return 0;
    // Precision (1 byte), height (2), width (2), then the count.
    JpegSegment frame;
    if (!findSegment(data, size, isJpegFrameMarker, &frame))
        return 0;
    return frame.payload + 5 < size ? data[frame.payload + 5] : 0;
}

bool jpegEndsEarly(const QString &path) {
    QFile file(path);
    if (openSourceFile(file) != OpenFailure::None)
        return true;
    // Read, not mapped: a file shortened meanwhile must not end the process.
    const QByteArray bytes = file.readAll();
    return jpegEndsEarly(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
}

} // namespace engine
