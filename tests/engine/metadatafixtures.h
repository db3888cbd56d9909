#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QString>

#if __has_include(<libheif/heif.h>)
#include <libheif/heif.h>
#define METADATAFIXTURES_HEIF
#endif

#include "exiv2compat.h"

// Photos in every source format carrying the metadata a photo library writes, made
// at test time: pixels by Qt (HEIC by libheif), the metadata by exiv2.
namespace metadatafixtures {

// An RGB display profile whose three tone curves have `entries` points each: 400
// make it 3 kB, 12000 over 64 kB, as large as a camera maker's profiles get.
inline QByteArray iccProfile(quint32 entries) {
    const QList<QByteArray> tags{"desc", "wtpt", "rXYZ", "gXYZ", "bXYZ", "rTRC", "gTRC", "bTRC"};
    QList<QByteArray> bodies;
    for (const QByteArray &tag : tags) {
        QByteArray body;
        QDataStream out(&body, QIODevice::WriteOnly);
        if (tag == "desc") {
            const QByteArray name("Pexura test RGB");
            out.writeRawData("desc\0\0\0\0", 8);
            out << quint32(name.size() + 1);
            out.writeRawData(name.constData(), int(name.size() + 1));
            out << quint32(0) << quint32(0) << quint16(0) << quint8(0);
            out.writeRawData(QByteArray(67, '\0').constData(), 67);
        } else if (tag.endsWith("XYZ")) {
            const int seed = tags.indexOf(tag);
            out.writeRawData("XYZ \0\0\0\0", 8);
            out << qint32(0xf6d6 - seed * 4000) << qint32(0x10000) << qint32(0xd32d - seed * 9000);
        } else {
            out.writeRawData("curv\0\0\0\0", 8);
            out << entries;
            for (quint32 i = 0; i < entries; ++i)
                out << quint16(qRound(65535.0 * std::pow(double(i) / (entries - 1), 2.2)));
        }
        while (body.size() % 4)
            body.append('\0');
        bodies << body;
    }
    QByteArray table;
    QDataStream index(&table, QIODevice::WriteOnly);
    index << quint32(tags.size());
    quint32 offset = 128 + 4 + 12 * quint32(tags.size());
    for (int i = 0; i < tags.size(); ++i) {
        index.writeRawData(tags.at(i).constData(), 4);
        index << offset << quint32(bodies.at(i).size());
        offset += quint32(bodies.at(i).size());
    }
    QByteArray header;
    QDataStream head(&header, QIODevice::WriteOnly);
    head << offset << quint32(0) << quint32(0x02100000);
    head.writeRawData("mntrRGB XYZ ", 12);
    head.writeRawData(QByteArray(12, '\0').constData(), 12);
    head.writeRawData("acsp", 4);
    head.writeRawData(QByteArray(24, '\0').constData(), 24);
    head << quint32(0) << qint32(0xf6d6) << qint32(0x10000) << qint32(0xd32d);
    header.append(QByteArray(128 - header.size(), '\0'));
    return header + table + bodies.join();
}

// Square: libheif writes other sizes as a grid, whose EXIF exiv2 0.27 does not find.
inline QImage pixels() {
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, 128));
    return image;
}

struct Blocks {
    Exiv2::ExifData exif;
    Exiv2::IptcData iptc;
    Exiv2::XmpData xmp;
    QByteArray icc;
};

// EXIF artist "Tester", the IPTC keyword "pexura", XMP creator "Tester" with a
// description of xmpText bytes (70000 makes it a large packet), and the profile.
inline Blocks blocks(int xmpText, const QByteArray &icc) {
    Blocks made;
    made.exif["Exif.Image.Artist"] = "Tester";
    made.iptc["Iptc.Application2.Keywords"] = "pexura";
    made.xmp["Xmp.dc.creator"] = "Tester";
    made.xmp["Xmp.dc.description"] = "lang=x-default " + std::string(xmpText, 'a');
    made.icc = icc;
    return made;
}

inline bool writeWithExiv2(const QString &path, const QImage &image, const char *format,
                           const Blocks &blocks) {
    if (!image.save(path, format))
        return false;
    auto file = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    file->readMetadata();
    file->setExifData(blocks.exif);
    file->setIptcData(blocks.iptc);
    file->setXmpData(blocks.xmp);
    const Exiv2::DataBuf icc(reinterpret_cast<const Exiv2::byte *>(blocks.icc.constData()),
                             blocks.icc.size());
    exiv2compat::setIccProfile(*file, icc);
    file->writeMetadata();
    return true;
}

#ifdef METADATAFIXTURES_HEIF
// HEIC through libheif's HEVC encoder; HEIF has no place for IPTC.
inline bool writeHeic(const QString &path, const QImage &image, const Blocks &blocks) {
    heif_context *context = heif_context_alloc();
    heif_encoder *encoder = nullptr;
    heif_image *pixels = nullptr;
    heif_image_handle *handle = nullptr;
    heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
    heif_image_create(image.width(), image.height(), heif_colorspace_RGB,
                      heif_chroma_interleaved_RGB, &pixels);
    heif_image_add_plane(pixels, heif_channel_interleaved, image.width(), image.height(), 8);
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(pixels, heif_channel_interleaved, &stride);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; plane && y < rgb.height(); ++y)
        memcpy(plane + y * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
    heif_image_set_raw_color_profile(pixels, "prof", blocks.icc.constData(),
                                     size_t(blocks.icc.size()));
    bool ok =
        encoder &&
        heif_context_encode_image(context, pixels, encoder, nullptr, &handle).code == heif_error_Ok;
    Exiv2::Blob exif;
    Exiv2::ExifData exifData = blocks.exif; // exiv2 0.28 encodes from a non-const copy
    Exiv2::ExifParser::encode(exif, Exiv2::littleEndian, exifData);
    std::string xmp;
    Exiv2::XmpParser::encode(xmp, blocks.xmp);
    ok =
        ok && heif_context_add_exif_metadata(context, handle, exif.data(), int(exif.size())).code ==
                  heif_error_Ok;
    ok = ok && heif_context_add_XMP_metadata(context, handle, xmp.data(), int(xmp.size())).code ==
                   heif_error_Ok;
    ok = ok && heif_context_write_to_file(context, QFile::encodeName(path).constData()).code ==
                   heif_error_Ok;
    heif_image_handle_release(handle);
    heif_image_release(pixels);
    heif_encoder_release(encoder);
    heif_context_free(context);
    return ok;
}
#else
inline bool writeHeic(const QString &, const QImage &, const Blocks &) {
    return false;
}
#endif

// The photo at path in format (jpeg, png, tiff or heic) with those blocks.
inline bool writePhoto(const QString &path, const QString &format, const Blocks &blocks) {
    if (format == "heic")
        return writeHeic(path, pixels(), blocks);
    const QByteArray qtFormat = format == "tiff" ? "TIFF" : format.toUpper().toLatin1();
    return writeWithExiv2(path, pixels(), qtFormat.constData(), blocks);
}

} // namespace metadatafixtures
