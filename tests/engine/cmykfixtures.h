#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <tiffio.h>

// CMYK photos written with libjpeg and libtiff for the colour tests.
namespace fixtures {

// Amounts of ink, 0 (none) to 255 (full).
struct Ink {
    int cyan, magenta, yellow, black;
};

// Ghostscript's default CMYK press profile (Debian's libgs-common).
inline QByteArray cmykProfile() {
    QFile file("/usr/share/color/icc/ghostscript/default_cmyk.icc");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray srgbProfile() {
    QFile file("/usr/share/color/icc/ghostscript/srgb.icc");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr int patchSide = 32;

// One patchSide square per ink, side by side, stored as CMYK or YCCK. adobe: with
// Adobe's APP14 segment and the values counting down, as Adobe's programs write them.
inline QByteArray cmykJpeg(const QList<Ink> &patches, J_COLOR_SPACE space, bool adobe,
                           const QByteArray &profile) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = JDIMENSION(patchSide * patches.size());
    info.image_height = patchSide;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, space);
    info.write_Adobe_marker = adobe;
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    if (!profile.isEmpty())
        jpeg_write_icc_profile(&info, reinterpret_cast<const JOCTET *>(profile.constData()),
                               unsigned(profile.size()));
    QByteArray row(qsizetype(info.image_width) * 4, Qt::Uninitialized);
    const int flip = adobe ? 255 : 0;
    for (int x = 0; x < int(info.image_width); ++x) {
        const Ink &ink = patches.at(x / patchSide);
        row[x * 4] = char(ink.cyan ^ flip);
        row[x * 4 + 1] = char(ink.magenta ^ flip);
        row[x * 4 + 2] = char(ink.yellow ^ flip);
        row[x * 4 + 3] = char(ink.black ^ flip);
    }
    JSAMPROW rows[1] = {reinterpret_cast<JSAMPLE *>(row.data())};
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(outSize));
    std::free(out);
    return bytes;
}

// How a TIFF lays out its samples.
enum class TiffLayout { Strips, Planes, Tiles };

// The ink of pixel x of a row of the patches, from C (0) to K (3).
inline int inkAt(const QList<Ink> &patches, int x, int sample) {
    const Ink &ink = patches.at(x / patchSide);
    const int values[] = {ink.cyan, ink.magenta, ink.yellow, ink.black};
    return values[sample];
}

// Tiles of 16 pixels: two rows of them, each patch two tiles wide.
inline bool writeTiles(TIFF *tiff, const QList<Ink> &patches) {
    TIFFSetField(tiff, TIFFTAG_TILEWIDTH, uint32_t(16));
    TIFFSetField(tiff, TIFFTAG_TILELENGTH, uint32_t(16));
    QByteArray tile(16 * 16 * 4, Qt::Uninitialized);
    bool written = true;
    for (int y = 0; y < patchSide; y += 16)
        for (int x = 0; x < patchSide * int(patches.size()); x += 16) {
            for (int i = 0; i < tile.size(); ++i)
                tile[i] = char(inkAt(patches, x + (i / 4) % 16, i % 4));
            written &= TIFFWriteTile(tiff, tile.data(), uint32_t(x), uint32_t(y), 0, 0) >= 0;
        }
    return written;
}

// Rows of all four samples, or of one sample after the other (planes).
inline bool writeRows(TIFF *tiff, const QList<Ink> &patches, bool planes) {
    QByteArray line(patchSide * patches.size() * (planes ? 1 : 4), Qt::Uninitialized);
    bool written = true;
    for (int sample = 0; sample < (planes ? 4 : 1); ++sample)
        for (int y = 0; y < patchSide; ++y) {
            for (int i = 0; i < line.size(); ++i)
                line[i] = char(planes ? inkAt(patches, i, sample) : inkAt(patches, i / 4, i % 4));
            written &= TIFFWriteScanline(tiff, line.data(), uint32_t(y), uint16_t(sample)) >= 0;
        }
    return written;
}

// The same patches as an uncompressed 8-bit CMYK TIFF at path, written by libtiff;
// its bytes.
inline QByteArray cmykTiff(const QList<Ink> &patches, const QByteArray &profile, TiffLayout layout,
                           const QString &path) {
    TIFF *tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return QByteArray();
    const bool planes = layout == TiffLayout::Planes;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(patchSide * patches.size()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(patchSide));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(4));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_SEPARATED));
    TIFFSetField(tiff, TIFFTAG_INKSET, uint16_t(INKSET_CMYK));
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG,
                 uint16_t(planes ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG));
    if (!profile.isEmpty())
        TIFFSetField(tiff, TIFFTAG_ICCPROFILE, uint32_t(profile.size()), profile.constData());
    const bool written =
        layout == TiffLayout::Tiles ? writeTiles(tiff, patches) : writeRows(tiff, patches, planes);
    TIFFClose(tiff);
    QFile file(path);
    return written && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace fixtures
