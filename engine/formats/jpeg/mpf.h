#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>

namespace engine {

// One image a Multi-Picture Format index lists, as it lies in the file.
struct MpfImage {
    qint64 offset = 0; // from the file's start
    qint64 size = 0;
};

// The MP Index of a JPEG's first APP2 "MPF" segment: its images in order, the
// first the primary. found is false without such a segment; problem says why an
// index that is there cannot be trusted (then images is empty).
struct MpfIndex {
    bool found = false;
    QString problem;
    QList<MpfImage> images;
};

// Read from the bytes in memory; every length and offset checked against them,
// and every image after the primary starting with an SOI marker.
MpfIndex readMpfIndex(const QByteArray &file);

// True when the header of the JPEG on device, read forward from its start,
// has an MPF segment.
bool hasMpfIndex(QIODevice *device);

// The bytes of an MPF APP2 segment for a primary of primarySize bytes (this
// segment included) followed by images of the sizes given, the segment put at
// segmentStart in the primary.
QByteArray mpfSegment(qint64 segmentStart, qint64 primarySize, const QList<qint64> &followers);

// The size of mpfSegment() for a primary and that many followers.
qint64 mpfSegmentSize(int followers);

} // namespace engine
