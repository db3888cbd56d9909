/*
 * Splits a JPEG's header into marker segments once, in the constructor, and then answers from that
 * list by cutting ranges out of the stream. The object keeps a reference to the caller's array, so
 * that array must outlive it unchanged.
 */
#include "jpegsegments.h"

#include "jpegmarkers.h"

namespace engine {

// The segments laid end to end, as an encoder writes them: no fill or other bytes
// between them.
JpegSegments::JpegSegments(const QByteArray &jpeg) : jpeg(jpeg) {
    const auto *bytes = reinterpret_cast<const uchar *>(jpeg.constData());
    if (jpeg.size() < 4 || bytes[0] != 0xff || bytes[1] != jpegmarker::soi)
        return;
    JpegMarkers walk(bytes, jpeg.size(), JpegMarkers::Reach::Header);
    // A cut segment still enters the loop: a scan header whose length overruns the stream marks
    // where the data begins, while any other ends the parse as invalid.
    for (qsizetype at = 2; walk.next() || walk.stop() == JpegMarkers::Stop::Cut;) {
        const JpegSegment &segment = walk.segment();
        const bool isData = segment.marker == jpegmarker::sos || segment.marker == jpegmarker::eoi;
        // A fill byte before the marker code would shift the payload and fail here.
        if (segment.start != at ||
            segment.payload != at + (segment.marker == jpegmarker::eoi ? 2 : 4))
            return;
        if (isData) {
            data = at;
            valid = at + 4 <= jpeg.size(); // room for a scan header's marker and length
            return;
        }
        if (walk.stop() == JpegMarkers::Stop::Cut || segment.length < 2)
            return;
        list.append(Segment{segment.marker, segment.start, segment.end});
        at = segment.end;
    }
}

QByteArray JpegSegments::bytes(const Segment &segment) const {
    return jpeg.mid(segment.start, segment.end - segment.start);
}

QByteArray JpegSegments::payload(const Segment &segment) const {
    return jpeg.mid(segment.start + 4, segment.end - segment.start - 4);
}

// The size test keeps a short segment from matching on its neighbour's bytes: a 14-byte id needs
// 18.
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
    // Needs a valid parse, since data stays 0 until SOS or EOI is reached.
    return kept + jpeg.mid(data);
}

} // namespace engine
