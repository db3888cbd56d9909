#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace engine {

// HEIF (the HEIC photos of phones) through libheif. A build without libheif
// has these too: it then reads no HEIF, and such files are refused like any
// other content it does not know.

// True when this build reads HEIF.
bool heifSupported();

// Loads libheif's plug-ins (Debian 13 has its codecs as such) before any
// thread decodes or encodes; once per process, from initialise().
void initialiseHeif();

// True when the bytes are a HEIF file this build can read.
bool isHeif(const QByteArray &bytes);

// What the primary image's header tells: its size with its rotation and
// mirroring applied (invalid when the file cannot be read), its transparency,
// and the bytes libheif's planes of it take while they are turned into RGB.
struct HeifFrame {
    QSize uprightSize;
    bool alpha = false;
    qint64 planeBytes = 0;
};

HeifFrame readHeifFrame(const QByteArray &bytes);

// The primary image, upright: its irot and imir boxes are applied, and they
// alone (an EXIF orientation in a HEIF file repeats them and is not applied
// again). ARGB32 with transparency, RGB32 without, in libheif's own buffer
// (no second copy of a whole photo); null when it cannot be decoded.
QImage decodeHeif(const QByteArray &bytes);

} // namespace engine
