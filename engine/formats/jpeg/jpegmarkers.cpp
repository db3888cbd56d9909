#include "jpegmarkers.h"

#include <QtEndian>

#include <cstring>

namespace engine {

bool jpegMarkerHasNoLength(uchar marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= jpegmarker::eoi);
}

bool isJpegFrameMarker(uchar marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

JpegMarkers::JpegMarkers(const uchar *data, qint64 size, Reach reach, qint64 from)
    : data(data), size(size), headerOnly(reach == Reach::Header), at(from) {}

JpegMarkers::JpegMarkers(QIODevice *device)
    : size(device->isSequential() ? -1 : device->size() - device->pos()), device(device),
      headerOnly(true) {}

bool JpegMarkers::next() {
    if (stopped != Stop::None)
        return false;
    if (current.marker == jpegmarker::eoi)
        return stopWith(Stop::Image);
    if (headerOnly && current.marker == jpegmarker::sos)
        return stopWith(Stop::Header);
    if (!skipToEnd())
        return stopWith(Stop::Cut);
    current = JpegSegment();
    if (!nextMarker(&current.marker))
        return stopWith(Stop::Bytes);
    current.payload = current.end = at;
    if (current.marker == jpegmarker::eoi)
        return true;
    if (!readLength(&current.length))
        return stopWith(Stop::Bytes);
    return measured();
}

// The current segment's extent from its length field; false past a limit or the end.
bool JpegMarkers::measured() {
    current.payload = at;
    current.end = current.payloadEnd();
    if (!counted())
        return false;
    if (size >= 0 && current.end > size)
        return stopWith(Stop::Cut);
    if (device)
        return true;
    if (current.marker == jpegmarker::sos && !headerOnly)
        current.end = entropyEnd(current.end);
    at = current.end;
    return true;
}

QByteArray JpegMarkers::readPayload() {
    const qint64 payloadEnd = current.payloadEnd();
    if (!device) {
        const qint64 inBytes = qMin(payloadEnd, size) - current.payload;
        return QByteArray::fromRawData(reinterpret_cast<const char *>(data + current.payload),
                                       qMax<qint64>(0, inBytes));
    }
    const QByteArray bytes = device->read(qMax<qint64>(0, payloadEnd - at));
    at += bytes.size();
    return bytes;
}

// Counts the current segment; false past a limit.
bool JpegMarkers::counted() {
    scans += current.marker == jpegmarker::sos;
    ++markers;
    if (scans > maxJpegScans)
        return stopWith(Stop::Scans);
    return markers <= maxJpegMarkers || stopWith(Stop::Markers);
}

bool JpegMarkers::stopWith(Stop why) {
    stopped = why;
    return false;
}

// Past the previous segment; over a device, what its reader left of it.
bool JpegMarkers::skipToEnd() {
    if (!device || at >= current.end)
        return true;
    const qint64 left = current.end - at;
    const qint64 skipped = device->skip(left);
    at += qMax<qint64>(0, skipped);
    return skipped == left;
}

// The next marker that starts a segment, with current.start at its first 0xFF.
bool JpegMarkers::nextMarker(uchar *marker) {
    for (;;) {
        if (!(device ? nextPrefixOnDevice() : nextPrefixInMemory()))
            return false;
        current.start = at - 1;
        uchar byte = 0xFF;
        while (byte == 0xFF) {
            if (!readByte(&byte))
                return false;
        }
        *marker = byte;
        // A stuffed zero outside a scan is damage; libjpeg steps over it too.
        if (byte == jpegmarker::eoi || (byte != 0 && !jpegMarkerHasNoLength(byte)))
            return true;
    }
}

// Past the next 0xFF.
bool JpegMarkers::nextPrefixInMemory() {
    const void *found = at < size ? std::memchr(data + at, 0xFF, size_t(size - at)) : nullptr;
    if (!found)
        return false;
    at = static_cast<const uchar *>(found) - data + 1;
    return true;
}

bool JpegMarkers::nextPrefixOnDevice() {
    for (uchar byte = 0; byte != 0xFF;) {
        if (!readByte(&byte))
            return false;
    }
    return true;
}

bool JpegMarkers::readByte(uchar *byte) {
    if (device) {
        char read = 0;
        if (!device->getChar(&read))
            return false;
        *byte = uchar(read);
    } else {
        if (at >= size)
            return false;
        *byte = data[at];
    }
    ++at;
    return true;
}

bool JpegMarkers::readLength(int *length) {
    uchar bytes[2];
    if (!readByte(&bytes[0]) || !readByte(&bytes[1]))
        return false;
    *length = qFromBigEndian<quint16>(bytes);
    return true;
}

// Entropy-coded data runs to the next marker that is neither a restart nor a
// stuffed zero (fill bytes before it included); to the end of the bytes when
// there is none.
qint64 JpegMarkers::entropyEnd(qint64 from) const {
    qint64 end = from;
    while (end + 1 < size) {
        const void *found = std::memchr(data + end, 0xFF, size_t(size - end - 1));
        if (!found)
            return size;
        end = static_cast<const uchar *>(found) - data;
        const uchar next = data[end + 1];
        if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7))
            return end;
        ++end;
    }
    return size;
}

} // namespace engine
