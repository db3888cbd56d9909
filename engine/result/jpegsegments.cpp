/*
 * The constructor walks the marker segments once and records their offsets; the other methods cut
 * their answers from the caller's bytes, which must outlive the object because only a reference is
 * kept.
 */
#include "jpegsegments.h"

namespace engine {

namespace {

constexpr uchar soi = 0xd8, eoi = 0xd9, sos = 0xda;

} // namespace

JpegSegments::JpegSegments(const QByteArray &jpeg) : jpeg(jpeg) {
    const auto byte = [&jpeg](qsizetype at) { return uchar(jpeg.at(at)); };
    if (jpeg.size() < 4 || byte(0) != 0xff || byte(1) != soi)
        return;
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && byte(at) == 0xff) {
        const uchar marker = byte(at + 1);
        if (marker == sos || marker == eoi) {
            data = at;
            valid = true;
            return;
        }
        // The length counts its own two bytes but not the marker: 00 10 in a segment at 2 gives 2
        // + 2 + 16 = 20.
        const qsizetype end = at + 2 + ((byte(at + 2) << 8) | byte(at + 3));
        // A segment running past the buffer leaves valid false, though those before it stay
        // listed.
        if (end > jpeg.size())
            return;
        list.append(Segment{marker, at, end});
        at = end;
    }
}

QByteArray JpegSegments::bytes(const Segment &segment) const {
    return jpeg.mid(segment.start, segment.end - segment.start);
}

QByteArray JpegSegments::payload(const Segment &segment) const {
    return jpeg.mid(segment.start + 4, segment.end - segment.start - 4);
}

bool JpegSegments::is(const Segment &segment, uchar marker, const QByteArray &id) const {
    return segment.marker == marker && segment.end - segment.start >= 4 + id.size() &&
           jpeg.mid(segment.start + 4, id.size()) == id;
}

QByteArray JpegSegments::without(uchar marker, const QByteArray &id) const {
    QByteArray kept = jpeg.left(2);
    for (const Segment &segment : list) {
        if (!is(segment, marker, id))
            kept += bytes(segment);
    }
    // From SOS or EOI on, the stream is copied unparsed.
    return kept + jpeg.mid(data);
}

} // namespace engine
