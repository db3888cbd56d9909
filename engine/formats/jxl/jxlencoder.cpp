/*
 * Encodes a QImage as a single-frame JPEG XL file in memory. encodeJxl brings the pixels to RGBA
 * or RGB, then sets the basic info, colour, boxes and frame in that order on one encoder, closes
 * the input and collects the output. Any step that fails ends in an empty array. Whether the
 * result is lossless follows from jxlDistance being 0, which both the basic info and the frame
 * settings must agree on.
 */
#include "jxlcodec.h"

#include <jxl/encode.h>
#include <jxl/version.h>

#include <cmath>
#include <memory>

namespace engine {

namespace {

using Encoder = std::unique_ptr<JxlEncoder, void (*)(JxlEncoder *)>;

const uint8_t *dataOf(const QByteArray &bytes) {
    return reinterpret_cast<const uint8_t *>(bytes.constData());
}

bool setBasicInfo(JxlEncoder *encoder, const QImage &rows, bool lossless) {
    JxlBasicInfo info;
    JxlEncoderInitBasicInfo(&info);
    info.xsize = uint32_t(rows.width());
    info.ysize = uint32_t(rows.height());
    info.bits_per_sample = 8;
    info.num_color_channels = 3;
    const bool alpha = rows.format() == QImage::Format_RGBA8888;
    info.alpha_bits = alpha ? 8 : 0;
    // Alpha counts as an extra channel, so this and alpha_bits must change together, and match the
    // channel count addFrame passes.
    info.num_extra_channels = alpha ? 1 : 0;
    // Lossless keeps the pixels in their own space; lossy codes them in XYB.
    info.uses_original_profile = lossless ? JXL_TRUE : JXL_FALSE;
    return JxlEncoderSetBasicInfo(encoder, &info) == JXL_ENC_SUCCESS;
}

bool setColour(JxlEncoder *encoder, const QByteArray &icc) {
    if (!icc.isEmpty())
        return JxlEncoderSetICCProfile(encoder, dataOf(icc), size_t(icc.size())) == JXL_ENC_SUCCESS;
    JxlColorEncoding srgb;
    JxlColorEncodingSetToSRGB(&srgb, JXL_FALSE);
    srgb.rendering_intent = JXL_RENDERING_INTENT_PERCEPTUAL; // as cjxl tags untagged pixels
    return JxlEncoderSetColorEncoding(encoder, &srgb) == JXL_ENC_SUCCESS;
}

// The EXIF box begins with the offset of its TIFF header, here right after it.
bool addBoxes(JxlEncoder *encoder, const ResultMetadata &blocks) {
    // Without metadata, boxes are never turned on, as they need the container format around the
    // codestream.
    if (blocks.exif.isEmpty() && blocks.xmp.isEmpty())
        return true;
    if (JxlEncoderUseBoxes(encoder) != JXL_ENC_SUCCESS)
        return false;
    // Four zero bytes are that offset, so 100 bytes of EXIF make a box of 104.
    const QByteArray exif = QByteArray(4, '\0') + blocks.exif;
    if (!blocks.exif.isEmpty() &&
        JxlEncoderAddBox(encoder, "Exif", dataOf(exif), size_t(exif.size()), JXL_FALSE) !=
            JXL_ENC_SUCCESS)
        return false;
    return blocks.xmp.isEmpty() ||
           JxlEncoderAddBox(encoder, "xml ", dataOf(blocks.xmp), size_t(blocks.xmp.size()),
                            JXL_FALSE) == JXL_ENC_SUCCESS;
}

bool addFrame(JxlEncoder *encoder, const QImage &rows, int quality, int effort) {
    // The settings belong to the encoder and are freed with it.
    JxlEncoderFrameSettings *settings = JxlEncoderFrameSettingsCreate(encoder, nullptr);
    const float distance = jxlDistance(quality);
    if (!settings ||
        JxlEncoderFrameSettingsSetOption(settings, JXL_ENC_FRAME_SETTING_EFFORT, effort) !=
            JXL_ENC_SUCCESS ||
        JxlEncoderSetFrameDistance(settings, distance) != JXL_ENC_SUCCESS ||
        (distance == 0 && JxlEncoderSetFrameLossless(settings, JXL_TRUE) != JXL_ENC_SUCCESS))
        return false;
    // QImage's rows, each on a 4-byte boundary.
    const uint32_t channels = rows.format() == QImage::Format_RGBA8888 ? 4 : 3;
    // The last value is the row alignment: an RGB row 3 pixels wide has 9 bytes but takes 12.
    // Without it libjxl would read the padding as pixels.
    const JxlPixelFormat format{channels, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 4};
    return JxlEncoderAddImageFrame(settings, &format, rows.constBits(),
                                   size_t(rows.sizeInBytes())) == JXL_ENC_SUCCESS;
}

QByteArray written(JxlEncoder *encoder) {
    QByteArray out(64 * 1024, Qt::Uninitialized);
    qsizetype used = 0;
    for (;;) {
        // Worked out anew each round, since growing the array may move its data. libjxl advances
        // next and lowers room, so what is used is the size less the room left: 65536 with no room
        // left doubles the array to 131072 and goes on from 65536.
        auto *next = reinterpret_cast<uint8_t *>(out.data()) + used;
        size_t room = size_t(out.size() - used);
        const JxlEncoderStatus status = JxlEncoderProcessOutput(encoder, &next, &room);
        used = out.size() - qsizetype(room);
        if (status == JXL_ENC_SUCCESS)
            return out.left(used);
        if (status != JXL_ENC_NEED_MORE_OUTPUT)
            return QByteArray();
        out.resize(out.size() * 2);
    }
}

} // namespace

// cjxl's own mapping of --quality: libjxl's function from 0.9 on, the formula of
// cjxl 0.7 before it (clamped to the largest distance that libjxl takes).
float jxlDistance(int quality) {
#if JPEGXL_NUMERIC_VERSION >= JPEGXL_COMPUTE_NUMERIC_VERSION(0, 9, 0)
    return quality >= 100 ? 0.0f : JxlEncoderDistanceFromQuality(float(quality));
#else
    if (quality >= 100)
        return 0;
    // Quality 90 gives 0.1 + 10 * 0.09 = 1.0, and 30 gives 6.4.
    if (quality >= 30)
        return 0.1f + float(100 - quality) * 0.09f;
    // Below 30 the distance climbs steeply: 10 gives 6.4 + 39.06 / 6.25, about 12.65, while 1
    // would give about 39 and is held at 25.
    return qMin(25.0f, 6.4f + std::pow(2.5f, float(30 - quality) / 5.0f) / 6.25f);
#endif
}

QByteArray encodeJxl(const QImage &image, int quality, int effort, const ResultMetadata &blocks) {
    const Encoder encoder(JxlEncoderCreate(nullptr), JxlEncoderDestroy);
    if (image.isNull() || !encoder)
        return QByteArray();
    const bool alpha = image.format() == QImage::Format_RGBA8888;
    // Any format other than RGBA8888 loses its alpha here, even one that has it.
    const QImage rows = alpha ? image : image.convertToFormat(QImage::Format_RGB888);
    const bool lossless = jxlDistance(quality) == 0;
    if (rows.isNull() || !setBasicInfo(encoder.get(), rows, lossless) ||
        !setColour(encoder.get(), blocks.icc) || !addBoxes(encoder.get(), blocks) ||
        !addFrame(encoder.get(), rows, quality, effort))
        return QByteArray();
    // Tells libjxl that no frame or box follows, so that written() can run to the end of the
    // stream.
    JxlEncoderCloseInput(encoder.get());
    return written(encoder.get());
}

} // namespace engine
