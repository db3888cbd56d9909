#pragma once

#include <QByteArray>
#include <QList>

namespace engine {

// The marker segments of a JPEG stream before its image data, as they lie in it.
class JpegSegments {
  public:
    struct Segment {
        uchar marker = 0;
        qsizetype start = 0; // at its 0xff
        qsizetype end = 0;   // just past it
    };

    explicit JpegSegments(const QByteArray &jpeg);

    // False for bytes that are no JPEG or end before the image data.
    bool isValid() const { return valid; }
    const QList<Segment> &segments() const { return list; }
    // Where the image data begins: its SOS marker, or EOI when there is none.
    qsizetype dataStart() const { return data; }

    QByteArray bytes(const Segment &segment) const;
    // What follows the length field, up to the segment's end.
    QByteArray payload(const Segment &segment) const;
    // True for an APPn or COM segment whose payload begins with id.
    bool is(const Segment &segment, uchar marker, const QByteArray &id) const;
    // The whole stream without the segments is() finds for marker and id.
    QByteArray without(uchar marker, const QByteArray &id) const;

  private:
    const QByteArray &jpeg;
    QList<Segment> list;
    qsizetype data = 0;
    bool valid = false;
};

} // namespace engine
