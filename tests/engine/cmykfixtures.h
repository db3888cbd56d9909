#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

// CMYK photos written with libjpeg for the colour tests.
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

} // namespace fixtures
