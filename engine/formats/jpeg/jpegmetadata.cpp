#include "jpegmetadata.h"

#include "iccprofile.h"
#include "jpegcheck.h"
#include "jpegsegments.h"
#include "translation.h"

#include <QtEndian>

namespace engine {

namespace {

constexpr int segmentMax = 0xffff; // a segment's length, its own two bytes included
const QByteArray exifId("Exif\0\0", 6);
const QByteArray xmpId("http://ns.adobe.com/xap/1.0/\0", 29);
const QByteArray iccId("ICC_PROFILE\0", 12);
const QByteArray photoshopId("Photoshop 3.0\0", 14);
// exiv2's ICC chunk, which leaves room for the marker, header and padding.
constexpr int iccChunk = 256 * 256 - 40;

QByteArray segment(uchar marker, const QByteArray &id, const QByteArray &data) {
    QByteArray bytes;
    bytes.reserve(4 + id.size() + data.size());
    bytes.append(char(0xff)).append(char(marker));
    const quint16 length = quint16(2 + id.size() + data.size());
    bytes.append(char(length >> 8)).append(char(length & 0xff));
    return bytes + id + data;
}

QString tooLarge(const char *block, qsizetype size) {
    return tr("the %1 (%2 kB, more than a JPEG holds)")
        .arg(QLatin1String(block))
        .arg((size + 1023) / 1024);
}

QByteArray iccSegments(const QByteArray &icc) {
    const int chunks = int((icc.size() + iccChunk - 1) / iccChunk);
    QByteArray bytes;
    for (int chunk = 0; chunk < chunks; ++chunk) {
        const QByteArray header = iccId + char(chunk + 1) + char(chunks);
        bytes += segment(0xe2, header, icc.mid(qsizetype(chunk) * iccChunk, iccChunk));
    }
    return bytes;
}

// The IPTC as Photoshop's image resource 0x0404, padded to an even size, in as
// many APP13 segments as it takes.
QByteArray iptcSegments(const QByteArray &iptc) {
    QByteArray resource("8BIM\x04\x04\0\0", 8);
    const quint32 size = qToBigEndian(quint32(iptc.size()));
    resource.append(reinterpret_cast<const char *>(&size), 4).append(iptc);
    if (iptc.size() % 2)
        resource.append('\0');
    const int chunk = segmentMax - 2 - int(photoshopId.size());
    QByteArray bytes;
    for (qsizetype at = 0; at < resource.size(); at += chunk)
        bytes += segment(0xed, photoshopId, resource.mid(at, chunk));
    return bytes;
}

// A profile describes pixels of its own kind: colour for three components,
// grey for one.
bool fitsPixels(const QByteArray &icc, const QByteArray &jpeg) {
    const int components =
        jpegComponents(reinterpret_cast<const uchar *>(jpeg.constData()), jpeg.size());
    const QByteArray space = iccSpace(icc);
    return (components == 3 && space == "RGB ") || (components == 1 && space == "GRAY");
}

QByteArray exifSegment(const QByteArray &exif, QStringList *leftOut) {
    if (exif.size() <= segmentMax - 2 - exifId.size())
        return segment(0xe1, exifId, exif);
    *leftOut << tooLarge("EXIF", exif.size());
    return QByteArray();
}

QByteArray xmpSegment(const QByteArray &xmp, QStringList *leftOut) {
    if (xmp.size() <= segmentMax - 2 - xmpId.size())
        return segment(0xe1, xmpId, xmp);
    *leftOut << tooLarge("XMP", xmp.size());
    return QByteArray();
}

// A chunk counts itself in one byte: 255 chunks at most.
QByteArray profileSegments(const QByteArray &icc, QStringList *leftOut) {
    if (icc.size() <= 255 * qsizetype(iccChunk))
        return iccSegments(icc);
    *leftOut << tooLarge("colour profile", icc.size());
    return QByteArray();
}

QByteArray segmentsFor(const ResultMetadata &blocks, QStringList *leftOut) {
    QByteArray segments;
    if (!blocks.exif.isEmpty())
        segments += exifSegment(blocks.exif, leftOut);
    if (!blocks.xmp.isEmpty())
        segments += xmpSegment(blocks.xmp, leftOut);
    if (!blocks.icc.isEmpty())
        segments += profileSegments(blocks.icc, leftOut);
    if (!blocks.iptc.isEmpty())
        segments += iptcSegments(blocks.iptc);
    return segments;
}

using Segment = JpegSegments::Segment;

// The encoder's own profile (Qt's writer adds one for an image with a colour
// space), its chunks joined in the order they lie in.
QByteArray ownProfile(const JpegSegments &parsed) {
    QByteArray icc;
    for (const Segment &segment : parsed.segments()) {
        if (parsed.is(segment, 0xe2, iccId))
            icc += parsed.payload(segment).mid(iccId.size() + 2);
    }
    return icc;
}

bool replaced(const JpegSegments &parsed, const Segment &segment) {
    return parsed.is(segment, 0xe1, exifId) || parsed.is(segment, 0xe1, xmpId) ||
           parsed.is(segment, 0xe2, iccId) || parsed.is(segment, 0xed, photoshopId);
}

bool isFrame(uchar marker) {
    return (marker >= 0xc0 && marker <= 0xc3) || (marker >= 0xc5 && marker <= 0xcf);
}

int firstOf(const QList<Segment> &segments, bool (*wanted)(uchar marker), int otherwise) {
    for (int i = 0; i < segments.size(); ++i) {
        if (wanted(segments.at(i).marker))
            return i;
    }
    return otherwise;
}

// exiv2's copy of a comment: its trailing zeros trimmed, one put back.
QByteArray commentSegment(QByteArray text) {
    while (text.endsWith('\0'))
        text.chop(1);
    return text.isEmpty() ? QByteArray() : segment(0xfe, QByteArray(), text + '\0');
}

// The result's header as exiv2 laid it out: the metadata after the JFIF header,
// the first comment moved to just before the frame header.
QByteArray relaid(const JpegSegments &parsed, const QByteArray &jpeg, const QByteArray &inserted) {
    const QList<Segment> &segments = parsed.segments();
    int insert = 0;
    for (int i = 0; i < segments.size(); ++i)
        insert = segments.at(i).marker == 0xe0 ? i + 1 : insert;
    const int comment = firstOf(
        segments, [](uchar marker) { return marker == 0xfe; }, -1);
    const int frame = firstOf(segments, isFrame, insert);
    QByteArray bytes = jpeg.left(2);
    for (int i = 0; i <= segments.size(); ++i) {
        if (i == insert)
            bytes += inserted;
        if (i == frame && comment >= 0)
            bytes += commentSegment(parsed.payload(segments.at(comment)));
        if (i < segments.size() && i != comment && !replaced(parsed, segments.at(i)))
            bytes += parsed.bytes(segments.at(i));
    }
    return bytes + jpeg.mid(parsed.dataStart());
}

} // namespace

CarriedResult withJpegMetadata(const QByteArray &jpeg, const ResultMetadata &metadata) {
    CarriedResult carried{jpeg, metadata.leftOut};
    if (metadata.isEmpty())
        return carried;
    const JpegSegments parsed(jpeg);
    if (!parsed.isValid()) {
        carried.leftOut << tr("the metadata (the result is no JPEG to put it in)");
        return carried;
    }
    ResultMetadata blocks = metadata;
    // Without the photo's profile the encoder's own stays, as exiv2 kept it.
    if (!blocks.icc.isEmpty() && !fitsPixels(blocks.icc, jpeg)) {
        carried.leftOut << tr("the colour profile (it is not for the result's kind of pixels)");
        blocks.icc.clear();
    }
    if (blocks.icc.isEmpty())
        blocks.icc = ownProfile(parsed);
    carried.bytes = relaid(parsed, jpeg, segmentsFor(blocks, &carried.leftOut));
    return carried;
}

} // namespace engine
