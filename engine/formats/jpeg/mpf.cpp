/*
 * Reads and writes the MPF index that lists the images lying one after another in a JPEG file.
 * Reading finds the APP2 segment through JpegMarkers, wraps its TIFF structure in a bounds-checked
 * reader, finds the entry list and checks each image against the file. Writing builds the same
 * layout with fixed offsets. Both sides count a follower's offset from the TIFF header, not from
 * the file's start, while MpfImage holds file offsets.
 */
#include "mpf.h"

#include "jpegmarkers.h"

#include <QtEndian>

namespace engine {

namespace {

const QByteArray mpfId("MPF\0", 4);
constexpr quint16 entryTag = 0xB002;
constexpr int entrySize = 16;
constexpr int ifdEntries = 3;
// The TIFF header, the directory's count, entries and next offset.
constexpr int indexSize = 8 + 2 + ifdEntries * 12 + 4;

// The TIFF structure of the segment, read in its own byte order, bounded by it.
class TiffReader {
  public:
    explicit TiffReader(const QByteArray &tiff) : tiff(tiff) {}

    bool valid() const {
        return tiff.size() >= 8 && (tiff.startsWith("MM") || tiff.startsWith("II")) && u16(2) == 42;
    }
    bool inside(qint64 at, qint64 size) const {
        // Compares by subtraction, so a huge size cannot overflow the sum: for 50 bytes, at 40 and
        // size 10 pass, size 11 fails.
        return at >= 0 && size >= 0 && at <= tiff.size() && size <= tiff.size() - at;
    }
    quint16 u16(qint64 at) const {
        // A read out of bounds gives 0, so a directory placed past the end has no tags and
        // findEntries fails.
        if (!inside(at, 2))
            return 0;
        const auto *p = reinterpret_cast<const uchar *>(tiff.constData() + at);
        return big() ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
    }
    quint32 u32(qint64 at) const {
        if (!inside(at, 4))
            return 0;
        const auto *p = reinterpret_cast<const uchar *>(tiff.constData() + at);
        return big() ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
    }

  private:
    bool big() const { return tiff.startsWith("MM"); }
    // Only a reference: the array must outlive the reader, which is why indexOf keeps the
    // structure in a local.
    const QByteArray &tiff;
};

// The MP Entry list's offset and count within the TIFF structure; 0 entries when absent.
bool findEntries(const TiffReader &tiff, qint64 *at, qint64 *count) {
    const qint64 ifd = tiff.u32(4);
    const quint16 tags = tiff.u16(ifd);
    if (!tiff.inside(ifd + 2, qint64(tags) * 12))
        return false;
    for (int i = 0; i < tags; ++i) {
        const qint64 tag = ifd + 2 + qint64(i) * 12;
        if (tiff.u16(tag) != entryTag)
            continue;
        // A directory entry is 12 bytes, with its count at 4 and its value at 8. The count here is
        // in bytes, and the value is an offset, since even one 16-byte entry is too big for the
        // 4-byte field.
        const qint64 bytes = tiff.u32(tag + 4);
        *at = tiff.u32(tag + 8);
        *count = bytes / entrySize;
        return bytes % entrySize == 0 && *count > 0 && tiff.inside(*at, bytes);
    }
    return false;
}

bool startsImage(const QByteArray &file, qint64 at) {
    return at + 1 < file.size() && uchar(file[at]) == 0xFF && uchar(file[at + 1]) == 0xD8;
}

QString entriesProblem(const TiffReader &tiff, const QByteArray &file, qint64 base, qint64 at,
                       qint64 count, QList<MpfImage> *images) {
    for (qint64 i = 0; i < count; ++i) {
        const qint64 entry = at + i * entrySize;
        // The first entry is the primary, placed at 0 whatever offset it carries. The others are
        // relative to base: with base 28, a stored 972 means file offset 1000.
        MpfImage image{i == 0 ? 0 : base + tiff.u32(entry + 8), tiff.u32(entry + 4)};
        if (image.size <= 0)
            return QStringLiteral("an image of no bytes");
        if (image.offset + image.size > file.size())
            return QStringLiteral("an image past the end of the file");
        // An offset at or before base would point back into the primary, as a stored 0 does.
        if (i > 0 && (image.offset <= base || !startsImage(file, image.offset)))
            return QStringLiteral("an image that is no JPEG");
        images->append(image);
    }
    return QString();
}

// The index from the segment's payload, which starts at payload in file.
MpfIndex indexOf(const QByteArray &file, const QByteArray &payload, qint64 payloadStart) {
    MpfIndex index;
    index.found = true;
    const QByteArray structure = payload.mid(mpfId.size());
    const TiffReader tiff(structure);
    qint64 at = 0, count = 0;
    if (!tiff.valid() || !findEntries(tiff, &at, &count)) {
        index.problem = QStringLiteral("no MP entries");
        return index;
    }
    const qint64 base = payloadStart + mpfId.size();
    index.problem = entriesProblem(tiff, file, base, at, count, &index.images);
    // All or nothing: entries accepted before the bad one are dropped too.
    if (!index.problem.isEmpty())
        index.images.clear();
    return index;
}

void put16(QByteArray &bytes, quint16 value) {
    bytes.append(char(value >> 8)).append(char(value & 0xFF));
}

void put32(QByteArray &bytes, quint32 value) {
    put16(bytes, quint16(value >> 16));
    put16(bytes, quint16(value & 0xFFFF));
}

void putTag(QByteArray &bytes, quint16 tag, quint16 type, quint32 count, quint32 value) {
    put16(bytes, tag);
    put16(bytes, type);
    put32(bytes, count);
    put32(bytes, value);
}

} // namespace

MpfIndex readMpfIndex(const QByteArray &file) {
    const auto *data = reinterpret_cast<const uchar *>(file.constData());
    JpegMarkers markers(data, file.size(), JpegMarkers::Reach::Header);
    while (markers.next()) {
        const JpegSegment &segment = markers.segment();
        // 0xE2 is APP2, which ICC profiles use as well, so the payload's id decides.
        if (segment.marker != 0xE2)
            continue;
        const QByteArray payload = markers.readPayload();
        if (payload.startsWith(mpfId))
            return indexOf(file, payload, segment.payload);
    }
    return MpfIndex();
}

bool hasMpfIndex(QIODevice *device) {
    JpegMarkers markers(device);
    while (markers.next()) {
        if (markers.segment().marker == 0xE2 && markers.readPayload().startsWith(mpfId))
            return true;
    }
    return false;
}

qint64 mpfSegmentSize(int followers) {
    // Marker and length take 4 bytes, the id 4 and the index 50. With one follower there are two
    // 16-byte entries, 90 bytes in all.
    return 4 + mpfId.size() + indexSize + qint64(followers + 1) * entrySize;
}

// Big-endian, as phones write it: the version, the number of images and the
// entries, the primary's marked as the representative baseline image.
QByteArray mpfSegment(qint64 segmentStart, qint64 primarySize, const QList<qint64> &followers) {
    const int images = int(followers.size()) + 1;
    QByteArray bytes("\xFF\xE2", 2);
    // The length field counts itself but not the marker: 88 for a segment of 90 bytes.
    put16(bytes, quint16(mpfSegmentSize(images - 1) - 2));
    bytes += mpfId;
    bytes += QByteArray("MM\0\x2A\0\0\0\x08", 8);
    put16(bytes, ifdEntries);
    putTag(bytes, 0xB000, 7, 4, 0x30313030); // "0100"
    putTag(bytes, 0xB001, 4, 1, quint32(images));
    // The entries lie right behind the directory, so their offset from the TIFF header is
    // indexSize.
    putTag(bytes, entryTag, 7, quint32(images * entrySize), indexSize);
    put32(bytes, 0);
    const qint64 base = segmentStart + 4 + mpfId.size();
    put32(bytes, 0x20030000);
    put32(bytes, quint32(primarySize));
    put32(bytes, 0);
    put32(bytes, 0);
    // Followers are taken to lie back to back after the primary. With segmentStart 20 and a
    // primary of 1000 bytes, base is 28 and the first follower's offset 972; if that one has 200
    // bytes, the next gets 1172.
    qint64 at = primarySize;
    for (qint64 size : followers) {
        put32(bytes, 0);
        put32(bytes, quint32(size));
        put32(bytes, quint32(at - base));
        put32(bytes, 0);
        at += size;
    }
    return bytes;
}

} // namespace engine
