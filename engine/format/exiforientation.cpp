/*
 * Finds the Orientation in a block of EXIF and maps it to a Qt transformation. The byte order is
 * settled first, then the first directory is walked entry by entry, with offsets from the file
 * checked against the block before they are read. Whatever is missing or cut short ends as 0,
 * which maps to no turn.
 */
#include "exiforientation.h"

namespace engine {

namespace {

// The TIFF structure's numbers, in its own byte order.
struct TiffReader {
    const QByteArray &bytes;
    bool little;

    bool has(qint64 at, qint64 size) const { return at >= 0 && at + size <= bytes.size(); }
    // Checks no bounds: callers ask has() first. The most significant byte is taken first, so
    // little-endian 12 01 gives 0x01, then 0x0112.
    quint32 number(qint64 at, int size) const {
        quint32 value = 0;
        for (int i = 0; i < size; ++i) {
            const quint32 byte = uchar(bytes[at + (little ? size - 1 - i : i)]);
            value = value << 8 | byte;
        }
        return value;
    }
};

QImageIOHandler::Transformations turnOf(quint32 orientation) {
    using T = QImageIOHandler;
    switch (orientation) {
    case 2:
        return T::TransformationMirror;
    case 3:
        return T::TransformationRotate180;
    case 4:
        return T::TransformationFlip;
    case 5:
        return T::TransformationFlipAndRotate90;
    case 6:
        return T::TransformationRotate90;
    case 7:
        return T::TransformationMirrorAndRotate90;
    case 8:
        return T::TransformationRotate270;
    default:
        return T::TransformationNone;
    }
}

// The Orientation (0x0112, a SHORT) of the first directory; 0 when it has none.
quint32 orientationOf(const TiffReader &tiff) {
    // Bytes 4 to 7 are there because exifTurn refuses a block under 8 bytes.
    const qint64 directory = tiff.number(4, 4);
    if (!tiff.has(directory, 2))
        return 0;
    const int entries = int(tiff.number(directory, 2));
    for (int i = 0; i < entries; ++i) {
        // The entries follow a 2-byte count, 12 bytes each: in a directory at 8 the second starts
        // at 22. Its tag is at +0, its type at +2 and its value at +8.
        const qint64 entry = directory + 2 + qint64(i) * 12;
        if (!tiff.has(entry, 12))
            return 0;
        if (tiff.number(entry, 2) == 0x0112 && tiff.number(entry + 2, 2) == 3)
            return tiff.number(entry + 8, 2);
    }
    return 0;
}

} // namespace

QImageIOHandler::Transformations exifTurn(const QByteArray &exif) {
    const QByteArray block = exif.startsWith(QByteArray("Exif\0\0", 6)) ? exif.mid(6) : exif;
    const QByteArray order = block.left(4);
    const bool little = order == QByteArray("II*\0", 4);
    if ((!little && order != QByteArray("MM\0*", 4)) || block.size() < 8)
        return QImageIOHandler::TransformationNone;
    return turnOf(orientationOf(TiffReader{block, little}));
}

} // namespace engine

namespace engine {

// A negative value wraps to a large unsigned one and so gives no turn.
QImageIOHandler::Transformations orientationTurn(int orientation) {
    return turnOf(quint32(orientation));
}

} // namespace engine
