#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QString>
#include <QtEndian>

// The smallest damaged files and files with a turn or a large tag in their EXIF,
// made at test time: the pixels by Qt, a TIFF's JPEG strips by ImageMagick, a
// WebP's EXIF chunk by webpmux, the rest by hand.
namespace damagefixtures {

inline bool ran(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

inline QByteArray read(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Left half red, right half blue: a quarter turn puts the red on top or below.
inline QImage halves(const QSize &size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

inline QByteArray encoded(const QImage &image, const char *format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(100);
    return writer.write(image) ? bytes : QByteArray();
}

// Big-endian EXIF with one directory: Orientation, or Make and an Exif directory
// holding a UserComment of commentBytes.
inline QByteArray exifBlock(int orientation, int commentBytes = 0) {
    QByteArray exif;
    QDataStream out(&exif, QIODevice::WriteOnly);
    out.writeRawData("MM\0*", 4);
    out << quint32(8);
    if (commentBytes == 0) {
        out << quint16(1) << quint16(0x0112) << quint16(3) << quint32(1) << quint16(orientation)
            << quint16(0) << quint32(0);
        return exif;
    }
    // Directory at 8 (30 bytes), Exif directory at 38 (18), Make at 56, comment at 66.
    out << quint16(2) << quint16(0x010f) << quint16(2) << quint32(9) << quint32(56);
    out << quint16(0x8769) << quint16(4) << quint32(1) << quint32(38) << quint32(0);
    out << quint16(1) << quint16(0x9286) << quint16(7) << quint32(commentBytes) << quint32(66)
        << quint32(0);
    out.writeRawData("Tarvello\0\0", 10);
    out.writeRawData("ASCII\0\0\0", 8);
    exif += QByteArray(commentBytes - 8, 'x');
    return exif;
}

// PNG's CRC-32, bit by bit.
inline quint32 crc32Of(const QByteArray &bytes) {
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0xedb88320 : 0);
    }
    return ~crc;
}

inline QByteArray pngChunk(const QByteArray &type, const QByteArray &data) {
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    const QByteArray body = type + data;
    QByteArray crc(4, '\0');
    qToBigEndian(crc32Of(body), crc.data());
    return chunk + body + crc;
}

// The PNG with the chunk put right after its header chunk.
inline QByteArray pngWith(const QImage &image, const QByteArray &chunk) {
    QByteArray png = encoded(image, "png");
    return png.insert(8 + 25, chunk);
}

// A tEXt chunk whose check sum no longer matches: a bit flipped on the way.
inline QByteArray pngWithBadCrc(const QImage &image) {
    QByteArray chunk = pngChunk("tEXt", QByteArray("Comment\0pexura", 14));
    chunk[chunk.size() - 1] = char(chunk.at(chunk.size() - 1) ^ 1);
    return pngWith(image, chunk);
}

// A WebP by Qt with the EXIF chunk added by webpmux; empty when either fails.
inline QByteArray webpWithExif(const QString &dir, const QImage &image, const QByteArray &exif) {
    const QString plain = dir + "/plain.webp", block = dir + "/exif.bin", made = dir + "/made.webp";
    if (!write(plain, encoded(image, "webp")) || !write(block, exif) ||
        !ran("webpmux", {"-set", "exif", block, plain, "-o", made}))
        return QByteArray();
    return read(made);
}

// The JPEG with the EXIF block in its APP1 segment, right after its start.
inline QByteArray jpegWithExif(const QByteArray &jpeg, const QByteArray &exif) {
    QByteArray segment("\xFF\xE1\0\0Exif\0\0", 10);
    qToBigEndian(quint16(exif.size() + 8), segment.data() + 2);
    return QByteArray(jpeg).insert(2, segment + exif);
}

// A TIFF whose Orientation tag ImageMagick sets (6: RightTop, 8: LeftBottom).
inline QByteArray orientedTiff(const QString &dir, const QImage &image, int orientation) {
    const QString png = dir + "/plain.png", tiff = dir + "/oriented.tif";
    const QString orient = orientation == 6 ? "RightTop" : "LeftBottom";
    if (!image.save(png) || !ran("convert", {png, "-orient", orient, tiff}))
        return QByteArray();
    return read(tiff);
}

// A TIFF whose one strip is JPEG-compressed, as ImageMagick writes it.
inline QByteArray jpegTiff(const QString &dir, const QImage &image) {
    const QString png = dir + "/strip.png", tiff = dir + "/strip.tif";
    if (!image.save(png) || !ran("convert", {png, "-compress", "JPEG", tiff}))
        return QByteArray();
    return read(tiff);
}

// 40 bytes in the middle of the first JPEG scan's data overwritten, never with
// 0xFF, so no marker is made: a bad sector or a faulty copy.
inline QByteArray scrambledScan(const QByteArray &bytes) {
    QByteArray damaged = bytes;
    const int scan = int(damaged.indexOf(QByteArray("\xFF\xDA", 2)));
    const int end = int(damaged.indexOf(QByteArray("\xFF\xD9", 2), scan));
    if (scan < 0 || end < scan + 200)
        return QByteArray();
    int at = (scan + end) / 2;
    while (uchar(damaged[at - 1]) == 0xFF)
        ++at;
    for (int i = 0; i < 40; ++i)
        damaged[at + i] = char((i * 151 + 7) % 255);
    return damaged;
}

// The JPEG with an XMP packet too large for one segment, as Adobe splits it: the
// main packet names the rest by its digest (xmpNote:HasExtendedXMP), which an
// extension segment holds.
inline QByteArray jpegWithExtendedXmp(const QByteArray &jpeg) {
    const QByteArray guid("0123456789ABCDEF0123456789ABCDEF");
    const QByteArray main =
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
        "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
        "rdf:about=\"\" xmlns:xmpNote=\"http://ns.adobe.com/xmp/note/\" "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmpNote:HasExtendedXMP=\"" +
        guid + "\"><dc:format>image/jpeg</dc:format></rdf:Description></rdf:RDF></x:xmpmeta>";
    const QByteArray rest =
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
        "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
        "rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:source>the "
        "rest</dc:source></rdf:Description></rdf:RDF></x:xmpmeta>";
    const auto segment = [](const QByteArray &data) {
        QByteArray bytes("\xFF\xE1\0\0", 4);
        qToBigEndian(quint16(data.size() + 2), bytes.data() + 2);
        return bytes + data;
    };
    QByteArray place(8, '\0');
    qToBigEndian(quint32(rest.size()), place.data());
    QByteArray bytes = jpeg;
    bytes.insert(2, segment(QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + main) +
                        segment(QByteArray("http://ns.adobe.com/xmp/extension/\0", 35) + guid +
                                place + rest));
    return bytes;
}

} // namespace damagefixtures
