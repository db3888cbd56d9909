#include "jpegcheck.h"

#include "sourceopen.h"

#include <QFile>

namespace engine {

namespace {

const uchar markerPrefix = 0xFF;
const uchar startOfImage = 0xD8;
const uchar endOfImage = 0xD9;
const uchar startOfScan = 0xDA;

bool standalone(uchar marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

bool isFrame(uchar marker) {
    // SOF0 to SOF15, less DHT, JPG and DAC, which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the header segments by their lengths (an EXIF thumbnail holds a complete
// JPEG of its own) and gives the offset of the length field of the first segment
// whose marker is wanted, or -1.
template <typename Wanted> qint64 findSegment(const uchar *data, qint64 size, Wanted wanted) {
    qint64 at = 2;
    while (at < size) {
        while (at < size && data[at] != markerPrefix)
            ++at;
        while (at < size && data[at] == markerPrefix)
            ++at;
        if (at >= size)
            return -1;
        const uchar marker = data[at++];
        if (marker == endOfImage)
            return -1;
        if (standalone(marker))
            continue;
        if (at + 2 > size)
            return -1;
        if (wanted(marker))
            return at;
        at += (qint64(data[at]) << 8) | data[at + 1];
    }
    return -1;
}

// The offset of the first scan's data.
qint64 firstScanData(const uchar *data, qint64 size) {
    const qint64 at = findSegment(data, size, [](uchar marker) { return marker == startOfScan; });
    return at < 0 ? -1 : at + ((qint64(data[at]) << 8) | data[at + 1]);
}

} // namespace

bool jpegEndsEarly(const uchar *data, qint64 size) {
    if (size < 4 || data[0] != markerPrefix || data[1] != startOfImage)
        return true;
    const qint64 scan = firstScanData(data, size);
    if (scan < 0)
        return true;
    // Inside entropy-coded data a 0xFF byte is always stuffed or a marker, so
    // the first 0xFF 0xD9 from here on is the real end of the image.
    for (qint64 at = scan; at + 1 < size; ++at) {
        if (data[at] == markerPrefix && data[at + 1] == endOfImage)
            return false;
    }
    return true;
}

int jpegComponents(const uchar *data, qint64 size) {
    if (size < 4 || data[0] != markerPrefix || data[1] != startOfImage)
        return 0;
    // Length (2 bytes), precision (1), height (2), width (2), then the count.
    const qint64 at = findSegment(data, size, isFrame);
    return at >= 0 && at + 7 < size ? data[at + 7] : 0;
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
