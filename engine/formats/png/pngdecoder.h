#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSize>

namespace engine {

// A PNG's header as libpng reads it.
struct PngInfo {
    QSize size;         // invalid when libpng refused the header
    bool deep = false;  // 16 bits a sample
    bool alpha = false; // an alpha channel or a transparent colour
    bool grey = false;  // grey without alpha
};

// PNG read by libpng itself, where the build has it, so that its messages are
// ours (LibraryMessages): a warning of damaged data (a CRC error) marks the read
// corrupt, an error fails it, neither is printed by libpng. Without it
// (the Windows build's Qt carries its own libpng) PNG is read by Qt's reader.
bool pngDecoderBuilt();

PngInfo readPngInfo(QIODevice *device);
// The whole image, 8 or 16 bits a sample, grey or colour, with alpha where it
// has one; null when libpng fails.
QImage decodePng(const QByteArray &bytes);

} // namespace engine
