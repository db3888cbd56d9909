#include "jxlcodec.h"

#include <jxl/decode.h>
#include <jxl/encode.h>

#include <memory>

namespace engine {

namespace {

using Decoder = std::unique_ptr<JxlDecoder, void (*)(JxlDecoder *)>;

// The orientation is left to the engine's turn, as every other format's is.
Decoder decoderFor(int events) {
    Decoder decoder(JxlDecoderCreate(nullptr), JxlDecoderDestroy);
    if (decoder && (JxlDecoderSubscribeEvents(decoder.get(), events) != JXL_DEC_SUCCESS ||
                    JxlDecoderSetKeepOrientation(decoder.get(), JXL_TRUE) != JXL_DEC_SUCCESS))
        decoder.reset();
    return decoder;
}

bool setInput(JxlDecoder *decoder, const QByteArray &bytes) {
    return JxlDecoderSetInput(decoder, reinterpret_cast<const uint8_t *>(bytes.constData()),
                              size_t(bytes.size())) == JXL_DEC_SUCCESS;
}

JxlHeader headerOf(const JxlBasicInfo &info) {
    JxlHeader header;
    header.stored =
        QSize(int(qMin<uint32_t>(info.xsize, INT_MAX)), int(qMin<uint32_t>(info.ysize, INT_MAX)));
    header.orientation = int(info.orientation);
    header.alpha = info.alpha_bits > 0;
    return header;
}

// Rows of four 8-bit channels, as QImage lays them out.
JxlPixelFormat pixelFormat() {
    return JxlPixelFormat{4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 4};
}

QImage imageFor(const JxlBasicInfo &info) {
    const JxlHeader header = headerOf(info);
    return QImage(header.stored, header.alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
}

bool setOutput(JxlDecoder *decoder, QImage &image) {
    const JxlPixelFormat format = pixelFormat();
    size_t needed = 0;
    if (image.isNull() ||
        JxlDecoderImageOutBufferSize(decoder, &format, &needed) != JXL_DEC_SUCCESS ||
        needed > size_t(image.sizeInBytes()))
        return false;
    return JxlDecoderSetImageOutBuffer(decoder, &format, image.bits(), needed) == JXL_DEC_SUCCESS;
}

QImage basicImage(JxlDecoder *decoder) {
    JxlBasicInfo info;
    if (JxlDecoderGetBasicInfo(decoder, &info) != JXL_DEC_SUCCESS)
        return QImage();
    QImage image = imageFor(info);
    image.fill(Qt::white); // what a file that ends early did not reach
    return image;
}

QImage flushed(JxlDecoder *decoder, const QImage &image, bool *endsEarly) {
    if (image.isNull() || JxlDecoderFlushImage(decoder) != JXL_DEC_SUCCESS)
        return QImage();
    if (endsEarly)
        *endsEarly = true;
    return image;
}

// A photo coded in XYB comes out in sRGB; one coded in its own space stays in it.
void preferSrgb(JxlDecoder *decoder) {
    JxlColorEncoding srgb;
    JxlColorEncodingSetToSRGB(&srgb, JXL_FALSE);
    JxlDecoderSetPreferredColorProfile(decoder, &srgb);
}

} // namespace

// The basic info sits in the codestream's first bytes, but a container may put
// its EXIF and XMP boxes before it: read on until it comes or the file ends.
JxlHeader readJxlHeader(QIODevice *device) {
    const Decoder decoder = decoderFor(JXL_DEC_BASIC_INFO);
    QByteArray input = device->read(4096);
    if (!decoder || !setInput(decoder.get(), input))
        return JxlHeader();
    for (;;) {
        const JxlDecoderStatus status = JxlDecoderProcessInput(decoder.get());
        JxlBasicInfo info;
        if (status == JXL_DEC_BASIC_INFO &&
            JxlDecoderGetBasicInfo(decoder.get(), &info) == JXL_DEC_SUCCESS)
            return headerOf(info);
        if (status != JXL_DEC_NEED_MORE_INPUT)
            return JxlHeader();
        const size_t unread = JxlDecoderReleaseInput(decoder.get());
        const QByteArray more = device->read(qMax<qint64>(65536, input.size()));
        if (more.isEmpty())
            return JxlHeader();
        input = input.right(qsizetype(unread)) + more;
        if (!setInput(decoder.get(), input))
            return JxlHeader();
    }
}

// The input is left open: a file that ends early then asks for more, which
// libjxl neither fails nor reports, and what it decoded so far is flushed.
QImage decodeJxl(const QByteArray &bytes, bool *endsEarly) {
    const Decoder decoder =
        decoderFor(JXL_DEC_BASIC_INFO | JXL_DEC_COLOR_ENCODING | JXL_DEC_FULL_IMAGE);
    if (!decoder || !setInput(decoder.get(), bytes))
        return QImage();
    QImage image;
    bool outputSet = false;
    for (;;) {
        switch (JxlDecoderProcessInput(decoder.get())) {
        case JXL_DEC_BASIC_INFO:
            image = basicImage(decoder.get());
            break;
        case JXL_DEC_COLOR_ENCODING:
            preferSrgb(decoder.get());
            break;
        case JXL_DEC_NEED_IMAGE_OUT_BUFFER:
            if (!setOutput(decoder.get(), image))
                return QImage();
            outputSet = true;
            break;
        case JXL_DEC_FULL_IMAGE: // an animation's first frame is its photo
            return image;
        case JXL_DEC_NEED_MORE_INPUT:
            return flushed(decoder.get(), outputSet ? image : QImage(), endsEarly);
        default:
            return QImage();
        }
    }
}

bool jxlSupported() {
    return true;
}

} // namespace engine
