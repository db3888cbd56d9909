#include "jxlcodec.h"

#include <jxl/decode.h>

#include <QtEndian>

#include <cstring>
#include <memory>

namespace engine {

namespace {

using Decoder = std::unique_ptr<JxlDecoder, void (*)(JxlDecoder *)>;

// More than any EXIF or XMP a camera or editor writes: a box that unpacks to
// more is not read, so that a small file cannot unpack to gigabytes.
constexpr qsizetype mostUnpacked = 16 * 1024 * 1024;

// Only the boxes' events: the codestream is passed over, not decoded. The input
// is left open, as the decode leaves it: libjxl prints of a file that ends early
// when it was closed.
Decoder boxDecoder(const QByteArray &bytes, bool *unpacks) {
    Decoder decoder(JxlDecoderCreate(nullptr), JxlDecoderDestroy);
    if (!decoder || JxlDecoderSubscribeEvents(decoder.get(), JXL_DEC_BOX) != JXL_DEC_SUCCESS ||
        JxlDecoderSetInput(decoder.get(), reinterpret_cast<const uint8_t *>(bytes.constData()),
                           size_t(bytes.size())) != JXL_DEC_SUCCESS)
        return Decoder(nullptr, JxlDecoderDestroy);
    *unpacks = JxlDecoderSetDecompressBoxes(decoder.get(), JXL_TRUE) == JXL_DEC_SUCCESS;
    return decoder;
}

// The packed box at the decoder's box event, or null when it is of another kind.
JxlPackedBox *packedBox(JxlDecoder *decoder, JxlBoxes &boxes) {
    JxlBoxType raw, inner;
    if (JxlDecoderGetBoxType(decoder, raw, JXL_FALSE) != JXL_DEC_SUCCESS ||
        std::memcmp(raw, "brob", 4) != 0 ||
        JxlDecoderGetBoxType(decoder, inner, JXL_TRUE) != JXL_DEC_SUCCESS)
        return nullptr;
    if (std::memcmp(inner, "Exif", 4) == 0)
        return &boxes.exif;
    if (std::memcmp(inner, "xml ", 4) == 0)
        return &boxes.xmp;
    return nullptr;
}

// True when the container's boxes end where the file does: a file cut short is
// not closed to libjxl, which would print of it.
bool boxesWhole(const QByteArray &bytes) {
    qint64 at = 0;
    while (at + 8 <= bytes.size()) {
        quint64 size = qFromBigEndian<quint32>(bytes.constData() + at);
        if (size == 0) // the last box, to the file's end
            return true;
        if (size == 1 && at + 16 <= bytes.size())
            size = qFromBigEndian<quint64>(bytes.constData() + at + 8);
        if (size < 8 || size > quint64(bytes.size() - at))
            return false;
        at += qint64(size);
    }
    return at == bytes.size();
}

// Reads the packed boxes into boxes as the decoder comes to them, one of each kind.
class BoxReader {
  public:
    // The first passed boxes are passed over: an earlier pass read them.
    BoxReader(JxlDecoder *decoder, bool unpacks, int passed)
        : decoder(decoder), unpacks(unpacks), passed(passed) {}

    void start(JxlPackedBox *next) {
        finish();
        if (++boxes <= passed)
            return;
        if (next && !unpacks)
            next->lost = true;
        else if (next && next->bytes.isEmpty() && !next->lost)
            box = next;
        used = 0;
        if (box && !grow())
            fail();
    }

    // Grows the box's buffer by as much again; false past the most it unpacks to.
    bool grow() {
        if (!box)
            return false;
        used = box->bytes.size() - qsizetype(JxlDecoderReleaseBoxBuffer(decoder));
        if (box->bytes.size() >= mostUnpacked)
            return false;
        box->bytes.resize(qMax<qsizetype>(64 * 1024, box->bytes.size() * 2));
        auto *next = reinterpret_cast<uint8_t *>(box->bytes.data()) + used;
        return JxlDecoderSetBoxBuffer(decoder, next, size_t(box->bytes.size() - used)) ==
               JXL_DEC_SUCCESS;
    }

    // The box being read ends: its bytes are what the decoder wrote.
    void finish() {
        if (box)
            box->bytes.truncate(box->bytes.size() - qsizetype(JxlDecoderReleaseBoxBuffer(decoder)));
        box = nullptr;
    }

    // A box that could not be read whole is lost, and no part of it kept.
    void fail() {
        if (box) {
            box->bytes.clear();
            box->lost = true;
        }
        box = nullptr;
    }

    // The input ends: true when it is closed for the box being read to end
    // (a file cut inside it loses it).
    bool closeFor(const QByteArray &bytes) {
        if (box && !closed && boxesWhole(bytes)) {
            JxlDecoderCloseInput(decoder);
            closed = true;
            return true;
        }
        fail();
        return false;
    }

    int reached() const { return boxes; }

  private:
    JxlDecoder *decoder;
    bool unpacks;
    int passed;
    int boxes = 0;
    JxlPackedBox *box = nullptr;
    qsizetype used = 0;
    bool closed = false;
};

// One pass over the boxes after the first passed: true when it reached the file's
// end, else the box it stopped in is lost and *reached counts the boxes to it.
bool readPass(const QByteArray &bytes, JxlBoxes &boxes, int passed, int *reached) {
    bool unpacks = false;
    const Decoder decoder = boxDecoder(bytes, &unpacks);
    if (!decoder)
        return true;
    BoxReader reader(decoder.get(), unpacks, passed);
    for (;;) {
        switch (JxlDecoderProcessInput(decoder.get())) {
        case JXL_DEC_BOX:
            reader.start(packedBox(decoder.get(), boxes));
            break;
        case JXL_DEC_BOX_NEED_MORE_OUTPUT:
            if (reader.grow())
                break;
            [[fallthrough]];
        default: // damaged, too large, or the file ends inside the box
            reader.fail();
            *reached = reader.reached();
            return false;
        case JXL_DEC_NEED_MORE_INPUT: // the file's end, or the end of a box it ends with
            if (reader.closeFor(bytes))
                break;
            [[fallthrough]];
        case JXL_DEC_SUCCESS:
            reader.finish();
            return true;
        }
    }
}

} // namespace

// A box that cannot be unpacked costs only itself: the boxes after it are read
// by a pass of a decoder of their own.
JxlBoxes readJxlBoxes(const QByteArray &bytes) {
    JxlBoxes boxes;
    int passed = 0;
    int reached = 0;
    while (!readPass(bytes, boxes, passed, &reached) && reached > passed)
        passed = reached;
    return boxes;
}

} // namespace engine
