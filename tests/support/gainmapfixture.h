#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <cstring>

// An Ultra HDR JPEG assembled here from two small JPEGs, as phones lay it out:
// the primary (a grey ramp, top to bottom) with hdrgm XMP, a container
// directory and an MPF index, then the gain map (0 at the left to 255 at the
// right, a quarter of the size) with its own hdrgm XMP.
namespace gainmapfixture {

constexpr int width = 240;
constexpr int height = 120;

inline QByteArray jpegOf(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

inline QByteArray segment(uchar marker, const QByteArray &payload) {
    QByteArray bytes("\xFF", 1);
    bytes.append(char(marker));
    const quint16 length = qToBigEndian(quint16(payload.size() + 2));
    return bytes + QByteArray(reinterpret_cast<const char *>(&length), 2) + payload;
}

inline QByteArray xmp(const QByteArray &description) {
    return QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) +
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
           "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
           "xmlns:hdrgm=\"http://ns.adobe.com/hdr-gain-map/1.0/\" " +
           description + "</rdf:Description></rdf:RDF></x:xmpmeta>";
}

inline QByteArray primaryXmp(qint64 gainMapLength) {
    return xmp("xmlns:Container=\"http://ns.google.com/photos/1.0/container/\" "
               "xmlns:Item=\"http://ns.google.com/photos/1.0/container/item/\" "
               "hdrgm:Version=\"1.0\"><Container:Directory><rdf:Seq>"
               "<rdf:li rdf:parseType=\"Resource\"><Container:Item Item:Semantic=\"Primary\" "
               "Item:Mime=\"image/jpeg\"/></rdf:li>"
               "<rdf:li rdf:parseType=\"Resource\"><Container:Item Item:Semantic=\"GainMap\" "
               "Item:Mime=\"image/jpeg\" Item:Length=\"" +
               QByteArray::number(gainMapLength) + "\"/></rdf:li></rdf:Seq></Container:Directory>");
}

inline QByteArray gainMapXmp() {
    return xmp("hdrgm:Version=\"1.0\" hdrgm:GainMapMin=\"0\" hdrgm:GainMapMax=\"2\" "
               "hdrgm:Gamma=\"1\" hdrgm:OffsetSDR=\"0.015625\" hdrgm:OffsetHDR=\"0.015625\" "
               "hdrgm:HDRCapacityMin=\"0\" hdrgm:HDRCapacityMax=\"2\" "
               "hdrgm:BaseRenditionIsHDR=\"False\">");
}

inline void put32(QByteArray &bytes, quint32 value) {
    const quint32 big = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char *>(&big), 4);
}

// CIPA DC-007's MP Index: version, count and two MP entries, big-endian; the
// offset counts from the TIFF header after "MPF\0". gainMapSize and the offset
// may be given wrong, as damage.
inline QByteArray mpf(quint32 primarySize, quint32 gainMapSize, quint32 gainMapOffset) {
    QByteArray bytes("MPF\0MM\0\x2A\0\0\0\x08\0\x03", 14);
    bytes += QByteArray("\xB0\x00\0\x07\0\0\0\x04"
                        "0100",
                        12);
    bytes += QByteArray("\xB0\x01\0\x04\0\0\0\x01\0\0\0\x02", 12);
    bytes += QByteArray("\xB0\x02\0\x07\0\0\0\x20\0\0\0\x32", 12);
    bytes += QByteArray(4, '\0');
    put32(bytes, 0x20030000);
    put32(bytes, primarySize);
    bytes += QByteArray(8, '\0');
    put32(bytes, 0);
    put32(bytes, gainMapSize);
    put32(bytes, gainMapOffset);
    return bytes + QByteArray(4, '\0');
}

inline QByteArray withSegments(const QByteArray &jpeg, const QByteArray &segments) {
    return jpeg.left(2) + segments + jpeg.mid(2);
}

// An EXIF block of one tag, the orientation, big-endian.
inline QByteArray exif(quint16 orientation) {
    QByteArray bytes("Exif\0\0MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 24);
    bytes.append(char(0)).append(char(orientation)).append(QByteArray(6, '\0'));
    return bytes;
}

enum class Damage { None, OffsetPastEnd, NoSize };

// ISO 21496-1's APP2 block: the primary's holds its versions alone, the gain
// map's its metadata too (here only the start of it: the engine carries it as is).
inline QByteArray isoBlock(bool gainMap) {
    QByteArray bytes("urn:iso:std:iso:ts:21496:-1\0\0\0\0\0", 32);
    return gainMap ? bytes + QByteArray("\x80\0\0\0\x01\0\0\0\x01", 9) : bytes;
}

// The photo's pixels stored as they are, turned by its EXIF orientation when it
// is not 1; told of by hdrgm's XMP, or by ISO 21496-1's blocks alone.
inline QByteArray ultraHdr(Damage damage = Damage::None, quint16 orientation = 1,
                           bool iso = false) {
    QImage ramp(width, height, QImage::Format_Grayscale8);
    QImage gain(width / 4, height / 4, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y)
        memset(ramp.scanLine(y), 40 + y, size_t(width));
    for (int y = 0; y < gain.height(); ++y)
        for (int x = 0; x < gain.width(); ++x)
            gain.scanLine(y)[x] = uchar(255 * (2 * x + 1) / (2 * gain.width()));
    const QByteArray gainMap = withSegments(jpegOf(gain), iso ? segment(0xE2, isoBlock(true))
                                                              : segment(0xE1, gainMapXmp()));
    const QByteArray primaryJpeg = jpegOf(ramp.convertToFormat(QImage::Format_RGB32));
    const QByteArray xmpSegment =
        (orientation == 1 ? QByteArray() : segment(0xE1, exif(orientation))) +
        (iso ? segment(0xE2, isoBlock(false)) : segment(0xE1, primaryXmp(gainMap.size())));
    // The index's size is known before its numbers: it is put in twice.
    const qint64 primarySize = primaryJpeg.size() + xmpSegment.size() + mpf(0, 0, 0).size() + 4;
    const qint64 offset = primarySize - (2 + xmpSegment.size() + 8);
    const quint32 size = damage == Damage::NoSize ? 0 : quint32(gainMap.size());
    const quint32 at =
        damage == Damage::OffsetPastEnd ? quint32(offset + gainMap.size() + 99) : quint32(offset);
    const QByteArray index = segment(0xE2, mpf(quint32(primarySize), size, at));
    return withSegments(primaryJpeg, xmpSegment + index) + gainMap;
}

} // namespace gainmapfixture
