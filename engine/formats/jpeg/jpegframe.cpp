/*
 * Estimates a decode's coefficient memory from the markers alone: jpegDecoderBytes walks the
 * device, parseFrame reads the sizes and sampling factors, and coefficientBytes turns them into
 * bytes. A progressive frame settles the answer at once, while a sequential one waits for the
 * first scan header. The device is left wherever the walk stopped.
 */
#include "jpegframe.h"

#include "jpegmarkers.h"

#include <QtEndian>

#include <algorithm>

namespace engine {

namespace {

struct Component {
    int h = 1;
    int v = 1;
};

struct Frame {
    bool found = false;
    bool progressive = false;
    int width = 0;
    int height = 0;
    QList<Component> components;
};

Frame parseFrame(uchar marker, const QByteArray &segment) {
    Frame frame;
    const auto *data = reinterpret_cast<const uchar *>(segment.constData());
    if (segment.size() < 6)
        return frame;
    frame.height = qFromBigEndian<quint16>(data + 1);
    frame.width = qFromBigEndian<quint16>(data + 3);
    const int count = data[5];
    if (segment.size() < 6 + 3 * count)
        return frame;
    for (int i = 0; i < count; ++i) {
        // Three bytes per component, the middle one holding h in its high half and v in its low:
        // 0x21 is h 2, v 1. A zero is raised to 1, since roundedUp divides by these.
        const uchar sampling = data[6 + 3 * i + 1];
        frame.components.append(Component{qMax(1, sampling >> 4), qMax(1, sampling & 15)});
    }
    frame.progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
    frame.found = frame.width > 0 && frame.height > 0 && count > 0;
    return frame;
}

qint64 roundedUp(qint64 value, qint64 step) {
    return (value + step - 1) / step * step;
}

// As libjpeg sizes each component's whole-image coefficient array.
qint64 coefficientBytes(const Frame &frame) {
    int hMax = 1, vMax = 1;
    for (const Component &c : frame.components) {
        hMax = std::max(hMax, c.h);
        vMax = std::max(vMax, c.v);
    }
    qint64 blocks = 0;
    for (const Component &c : frame.components) {
        // For width 100 and hMax 2, h 2 gives 13 blocks, padded to 14 below; h 1 gives 7.
        const qint64 across = (qint64(frame.width) * c.h + 8 * hMax - 1) / (8 * hMax);
        const qint64 down = (qint64(frame.height) * c.v + 8 * vMax - 1) / (8 * vMax);
        blocks += roundedUp(across, c.h) * roundedUp(down, c.v);
    }
    return blocks * 64 * 2;
}

} // namespace

qint64 jpegDecoderBytes(QIODevice *device) {
    Frame frame;
    JpegMarkers walk(device);
    while (walk.next()) {
        const uchar marker = walk.segment().marker;
        if (isJpegFrameMarker(marker)) {
            frame = parseFrame(marker, walk.readPayload());
            if (!frame.found || frame.progressive)
                break;
        } else if (marker == jpegmarker::sos) { // the first scan: are all components in it?
            const QByteArray segment = walk.readPayload();
            // The first payload byte counts the scan's components: 1 of 3 means more scans follow.
            // Without a frame the list is empty, so this is false.
            const bool partial = !segment.isEmpty() && uchar(segment[0]) < frame.components.size();
            return frame.found && partial ? coefficientBytes(frame) : 0;
        }
    }
    return frame.found && frame.progressive ? coefficientBytes(frame) : 0;
}

} // namespace engine
