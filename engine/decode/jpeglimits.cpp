/*
 * Counts a JPEG's marker segments and scans without decoding it, and returns a text when there are
 * more than the limits allow. One walk covers a whole stream in memory, stepping over the
 * entropy-coded data between scans; the other reads from a device and stops at the first scan.
 * Both count through Counts, which ends the walk once a limit is passed. A malformed or shortened
 * stream merely ends the walk, so an empty result speaks of the limits alone.
 */
#include "jpeglimits.h"

#include "translation.h"

#include <QtEndian>

#include <cstring>

namespace engine {

namespace {

const uchar startOfScan = 0xDA;
const uchar endOfImage = 0xD9;

// These markers have no length field; taking the next two bytes for one would throw the walk off.
bool standalone(uchar marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

struct Counts {
    int scans = 0;
    int markers = 0;

    // Counts the segment of marker; false once over a limit.
    bool add(uchar marker) {
        // A scan counts as a marker too, and is added before either limit is tested, so problem()
        // sees both counts up to date.
        scans += marker == startOfScan;
        return ++markers <= maxJpegMarkers && scans <= maxJpegScans;
    }
    QString problem() const {
        if (scans > maxJpegScans)
            return engine::tr("too many scans (over %1)").arg(maxJpegScans);
        if (markers > maxJpegMarkers)
            return engine::tr("too many markers (over %1)").arg(maxJpegMarkers);
        return QString();
    }
};

// Past the entropy-coded data from at: up to the next marker that is neither a
// restart nor a stuffed zero.
qint64 pastEntropyData(const uchar *data, qint64 size, qint64 at) {
    while (at + 1 < size) {
        // The last byte is left out of the search so that data[at + 1] exists. In FF 00 12 FF D3
        // 40 FF DA the stuffed zero and the restart are passed, and 6 is returned, the offset of
        // the 0xFF itself, from which the caller's search goes on.
        const void *found = std::memchr(data + at, 0xFF, size_t(size - at - 1));
        if (!found)
            return size;
        at = static_cast<const uchar *>(found) - data;
        const uchar next = data[at + 1];
        if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7))
            return at;
        ++at;
    }
    return size;
}

} // namespace

QString jpegLimitProblem(const uchar *data, qint64 size) {
    Counts counts;
    // Skips the two bytes of the start marker, which are taken as given.
    qint64 at = 2;
    while (at + 1 < size) {
        const void *found = std::memchr(data + at, 0xFF, size_t(size - at));
        if (!found)
            break;
        at = static_cast<const uchar *>(found) - data;
        while (at < size && data[at] == 0xFF)
            ++at;
        // Running out of data after fill bytes is treated like the end of the image.
        const uchar marker = at < size ? data[at++] : endOfImage;
        if (marker == endOfImage || at + 2 > size)
            break;
        if (standalone(marker) || marker == 0)
            continue;
        if (!counts.add(marker))
            break;
        // The length includes its own two bytes, so adding it to their offset lands just behind
        // the segment. One that points past the end finishes the loop.
        at += qFromBigEndian<quint16>(data + at);
        if (marker == startOfScan)
            at = pastEntropyData(data, size, at);
    }
    return counts.problem();
}

QString jpegHeaderLimitProblem(QIODevice *device) {
    Counts counts;
    char byte = 0;
    while (device->getChar(&byte)) {
        if (uchar(byte) != 0xFF)
            continue;
        while (uchar(byte) == 0xFF && device->getChar(&byte)) {
        }
        const uchar marker = uchar(byte);
        // Still 0xFF here means the device ended within the fill bytes.
        if (marker == endOfImage || marker == 0xFF)
            break;
        uchar length[2];
        if (standalone(marker) || marker == 0)
            continue;
        // The scan is counted before the walk stops at it, so its entropy-coded data is never
        // read.
        if (!counts.add(marker) || marker == startOfScan ||
            device->read(reinterpret_cast<char *>(length), 2) != 2)
            break;
        // The two length bytes are already read: a length of 16 leaves 14 to skip, and 0 or 1 must
        // not become negative.
        const qint64 skip = qMax(0, qFromBigEndian<quint16>(length) - 2);
        if (device->skip(skip) != skip)
            break;
    }
    return counts.problem();
}

} // namespace engine
