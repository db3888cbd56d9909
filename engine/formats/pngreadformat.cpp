#include "pngreadformat.h"

#include <QtEndian>

namespace engine {

namespace {

// The orientation is in the EXIF's first directory: its start is enough.
constexpr qint64 exifHead = 64 * 1024;

// The eXIf chunk's data, found by its chunk's header; empty when there is none.
QByteArray pngExif(QIODevice *device) {
    qint64 at = 8;
    while (device->seek(at)) {
        const QByteArray chunk = device->read(8);
        if (chunk.size() < 8 || chunk.endsWith("IEND"))
            break;
        const quint32 length = qFromBigEndian<quint32>(chunk.constData());
        if (chunk.endsWith("eXIf"))
            return device->read(qMin<qint64>(length, exifHead));
        at += 12 + qint64(length);
    }
    return QByteArray();
}

} // namespace

bool PngReadFormat::recognises(const QByteArray &head) const {
    return head.startsWith("\x89PNG\r\n\x1a\n");
}

SourceHeader PngReadFormat::probe(QIODevice *device) const {
    const SourceHeader header = QtReadFormat::probe(device);
    return turnedByExif(header, pngExif(device));
}

} // namespace engine
