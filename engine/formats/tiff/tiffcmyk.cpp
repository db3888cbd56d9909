/*
 * Reads the first page of a TIFF held in memory as raw ink when its tags say 8-bit CMYK in four
 * samples. readTiffCmyk opens the bytes through callbacks that share one Memory cursor, checks the
 * tags, copies the profile, then has readInk fill an image from strips or tiles, both laid down by
 * place. A row or tile that fails drops the whole image, but the cmyk flag and the profile stay
 * set.
 */
#include "tiffcmyk.h"

#include "sourcelimit.h"

#include <tiffio.h>

#include <cstring>
#include <memory>

namespace engine {

namespace {

// libtiff reads the bytes in memory through these.
struct Memory {
    // A reference, not a copy: the array must outlive the TIFF handle that reads from it.
    const QByteArray &bytes;
    toff_t at = 0;
};

tmsize_t readMemory(thandle_t handle, void *buffer, tmsize_t size) {
    auto *memory = static_cast<Memory *>(handle);
    const toff_t total = toff_t(memory->bytes.size());
    // A read is cut at the end of the data: with 100 bytes, the cursor at 90 and 20 asked for, it
    // gives 10, and from 100 on it gives 0. libtiff takes a short count as a failed read.
    const tmsize_t count =
        memory->at >= total ? 0 : tmsize_t(qMin(toff_t(size), total - memory->at));
    std::memcpy(buffer, memory->bytes.constData() + memory->at, size_t(count));
    memory->at += toff_t(count);
    return count;
}

tmsize_t writeNothing(thandle_t, void *, tmsize_t) {
    return 0;
}

toff_t seekMemory(thandle_t handle, toff_t offset, int whence) {
    auto *memory = static_cast<Memory *>(handle);
    const toff_t base = whence == SEEK_CUR   ? memory->at
                        : whence == SEEK_END ? toff_t(memory->bytes.size())
                                             : 0;
    // A position past the end is accepted here; readMemory then returns 0 bytes.
    memory->at = base + offset;
    return memory->at;
}

int closeNothing(thandle_t) {
    return 0;
}

toff_t sizeOfMemory(thandle_t handle) {
    return toff_t(static_cast<Memory *>(handle)->bytes.size());
}

// Damage shows as a read that fails; nothing is printed.
int quietly(TIFF *, void *, const char *, const char *, va_list) {
    // Nonzero tells libtiff the message is dealt with, so it does not go on to the process-wide
    // handlers.
    return 1;
}

struct TiffCloser {
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};
using Tiff = std::unique_ptr<TIFF, TiffCloser>;

Tiff openMemory(Memory *memory) {
    TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
    // The handlers are set for this one handle, leaving the process-wide ones as they are.
    TIFFOpenOptionsSetErrorHandlerExtR(options, quietly, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, quietly, nullptr);
    // "m": no mapping, every read goes through readMemory.
    Tiff tiff(TIFFClientOpenExt("memory", "rm", memory, readMemory, writeNothing, seekMemory,
                                closeNothing, sizeOfMemory, nullptr, nullptr, options));
    // The open call has taken what it needs from the options, so they are freed whether or not it
    // succeeded.
    TIFFOpenOptionsFree(options);
    return tiff;
}

// The defaulted getters fill in for absent tags: a missing ink set counts as CMYK, while missing
// sample or bit counts default to 1 and so rule the file out.
bool storesCmyk(TIFF *tiff) {
    uint16_t photometric = 0, samples = 0, bits = 0, inks = 0;
    return TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) &&
           photometric == PHOTOMETRIC_SEPARATED &&
           TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples) && samples == 4 &&
           TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits) && bits == 8 &&
           TIFFGetFieldDefaulted(tiff, TIFFTAG_INKSET, &inks) && inks == INKSET_CMYK;
}

// Values of one sample (all four when contiguous) laid into the image's pixels.
void place(QImage &ink, int x, int y, const uchar *from, int width, int sample, bool planes) {
    uchar *to = ink.scanLine(y) + x * 4;
    if (!planes) {
        std::memcpy(to, from, size_t(width) * 4);
        return;
    }
    // Each plane fills one byte of every pixel, so four passes complete the image: sample 2 of the
    // pixel at x + 3 goes to byte 14 from to.
    for (int i = 0; i < width; ++i)
        to[i * 4 + sample] = from[i];
}

bool readStrips(TIFF *tiff, QImage &ink, bool planes) {
    // The scanline size follows the layout: one byte a pixel for a separate plane, four when the
    // samples are contiguous.
    QByteArray line(TIFFScanlineSize(tiff), Qt::Uninitialized);
    auto *data = reinterpret_cast<uchar *>(line.data());
    // Planes are the outer loop so that rows are read in ascending order within each plane.
    // Compressed strips decode in sequence, and changing plane at every row would make libtiff
    // load strips again and again.
    for (int sample = 0; sample < (planes ? 4 : 1); ++sample) {
        for (int y = 0; y < ink.height(); ++y) {
            if (TIFFReadScanline(tiff, data, uint32_t(y), uint16_t(sample)) < 0)
                return false;
            place(ink, 0, y, data, ink.width(), sample, planes);
        }
    }
    return true;
}

bool readTile(TIFF *tiff, QImage &ink, QPoint at, QSize tile, int sample, bool planes) {
    QByteArray buffer(TIFFTileSize(tiff), Qt::Uninitialized);
    auto *data = reinterpret_cast<uchar *>(buffer.data());
    if (TIFFReadTile(tiff, data, uint32_t(at.x()), uint32_t(at.y()), 0, uint16_t(sample)) < 0)
        return false;
    // Tiles at the right and bottom edges are stored at full size and cropped here: in an image
    // 1000 wide with 256-wide tiles, the last one starts at 768 and gives 232 pixels. The step
    // between its rows remains the full tile width.
    const int width = qMin(tile.width(), ink.width() - at.x());
    const int rowBytes = tile.width() * (planes ? 1 : 4);
    for (int row = 0; row < tile.height() && at.y() + row < ink.height(); ++row)
        place(ink, at.x(), at.y() + row, data + row * rowBytes, width, sample, planes);
    return true;
}

bool readTiles(TIFF *tiff, QImage &ink, bool planes) {
    uint32_t tileWidth = 0, tileHeight = 0;
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileHeight);
    // A zero step would keep the loops below from ever ending.
    if (tileWidth == 0 || tileHeight == 0)
        return false;
    const QSize tile{int(tileWidth), int(tileHeight)};
    for (int sample = 0; sample < (planes ? 4 : 1); ++sample)
        for (int y = 0; y < ink.height(); y += tile.height())
            for (int x = 0; x < ink.width(); x += tile.width())
                if (!readTile(tiff, ink, QPoint(x, y), tile, sample, planes))
                    return false;
    return true;
}

QImage readInk(TIFF *tiff) {
    uint32_t width = 0, height = 0;
    uint16_t planar = PLANARCONFIG_CONTIG;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    // The size the tags claim is held to the limit before an image is allocated for it.
    if (width == 0 || height == 0 || qint64(width) * height > maxSourcePixels)
        return QImage();
    // RGB32 is only a container of 4-byte pixels here: the bytes are C, M, Y, K in memory order,
    // not colours to show.
    QImage ink(int(width), int(height), QImage::Format_RGB32);
    if (ink.isNull())
        return ink;
    const bool planes = planar == PLANARCONFIG_SEPARATE;
    const bool read =
        TIFFIsTiled(tiff) ? readTiles(tiff, ink, planes) : readStrips(tiff, ink, planes);
    return read ? ink : QImage();
}

} // namespace

TiffCmyk readTiffCmyk(const QByteArray &bytes) {
    TiffCmyk cmyk;
    // Declared before the handle, so it is destroyed after it: closing the TIFF may still call
    // back into this cursor.
    Memory memory{bytes};
    const Tiff tiff = openMemory(&memory);
    if (!tiff || !storesCmyk(tiff.get()))
        return cmyk;
    // Set before the pixels are read, so a CMYK file with unreadable pixels comes back as CMYK
    // with null ink, not as some other TIFF.
    cmyk.cmyk = true;
    uint32_t length = 0;
    const void *profile = nullptr;
    // The profile's memory belongs to libtiff and goes with the handle, hence the deep copy.
    if (TIFFGetField(tiff.get(), TIFFTAG_ICCPROFILE, &length, &profile) && profile)
        cmyk.profile = QByteArray(static_cast<const char *>(profile), qsizetype(length));
    cmyk.ink = readInk(tiff.get());
    return cmyk;
}

} // namespace engine
