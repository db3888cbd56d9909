#include "avifencoder.h"

#include "imageencoder.h"
#include "rgbmetadata.h"
#include "translation.h"

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace engine {

namespace {

template <auto release> struct Releaser {
    template <typename T> void operator()(T *p) const { release(p); }
};
using Context = std::unique_ptr<heif_context, Releaser<heif_context_free>>;
using Encoder = std::unique_ptr<heif_encoder, Releaser<heif_encoder_release>>;
using Image = std::unique_ptr<heif_image, Releaser<heif_image_release>>;
using Handle = std::unique_ptr<heif_image_handle, Releaser<heif_image_handle_release>>;

// One thread per encode: the batch already keeps every core busy with photos of its own.
Encoder av1Encoder(heif_context *context, int quality, int speed) {
    heif_encoder *raw = nullptr;
    if (heif_context_get_encoder_for_format(context, heif_compression_AV1, &raw).code !=
        heif_error_Ok)
        return Encoder();
    Encoder encoder(raw);
    heif_encoder_set_lossy_quality(encoder.get(), qBound(1, quality, 100));
    heif_encoder_set_parameter_integer(encoder.get(), "speed", qBound(0, speed, 9));
    heif_encoder_set_parameter_integer(encoder.get(), "threads", 1);
    // An encoder without the parameter keeps its own chroma.
    heif_encoder_set_parameter_string(encoder.get(), "chroma",
                                      quality >= fullChromaQuality ? "444" : "420");
    return encoder;
}

// The pixel at (x, y) takes the colour of the first visible one of the eight around it.
void takeNeighbour(uchar *bits, qsizetype stride, int width, int height, int x, int y) {
    for (int ny = qMax(0, y - 1); ny <= qMin(height - 1, y + 1); ++ny)
        for (int nx = qMax(0, x - 1); nx <= qMin(width - 1, x + 1); ++nx) {
            const uchar *from = bits + ny * stride + 4 * nx;
            if (from[3] != 0) {
                std::memcpy(bits + y * stride + 4 * x, from, 3);
                return;
            }
        }
}

// Wholly transparent pixels take the colour of a visible one beside them. The
// encoder shares chroma between neighbours whatever their alpha, and the black
// that transparent pixels hold would darken the visible edge next to them.
// translucent tells whether any pixel is less than opaque.
QImage bled(QImage rgba, bool *translucent) {
    uchar *bits = rgba.bits();
    const qsizetype stride = rgba.bytesPerLine();
    for (int y = 0; bits && y < rgba.height(); ++y)
        for (int x = 0; x < rgba.width(); ++x) {
            const uchar alpha = bits[y * stride + 4 * x + 3];
            *translucent = *translucent || alpha < 255;
            if (alpha == 0)
                takeNeighbour(bits, stride, rgba.width(), rgba.height(), x, y);
        }
    return rgba;
}

// RGBA, unpremultiplied, for an image with transparency; else RGB. An alpha
// channel opaque throughout is left out, as libwebp leaves it out.
QImage rowsOf(const QImage &source, bool *alpha) {
    *alpha = false;
    if (source.hasAlphaChannel()) {
        const QImage rgba = bled(source.convertToFormat(QImage::Format_RGBA8888), alpha);
        if (*alpha || rgba.isNull())
            return rgba;
    }
    return source.convertToFormat(QImage::Format_RGB888);
}

// Interleaved 8-bit rows, copied row by row into libheif's own plane; with
// alpha, libheif gives the image its alpha plane.
Image imageOf(const QImage &source) {
    bool alpha = false;
    const QImage rows = rowsOf(source, &alpha);
    const int channels = alpha ? 4 : 3;
    heif_image *raw = nullptr;
    if (rows.isNull() ||
        heif_image_create(rows.width(), rows.height(), heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &raw)
                .code != heif_error_Ok)
        return Image();
    Image image(raw);
    if (heif_image_add_plane(raw, heif_channel_interleaved, rows.width(), rows.height(), 8).code !=
        heif_error_Ok)
        return Image();
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(raw, heif_channel_interleaved, &stride);
    if (!plane)
        return Image();
    for (int y = 0; y < rows.height(); ++y)
        std::memcpy(plane + qsizetype(y) * stride, rows.constScanLine(y),
                    size_t(rows.width()) * channels);
    return image;
}

heif_error appendBytes(heif_context *, const void *data, size_t size, void *userdata) {
    static_cast<QByteArray *>(userdata)->append(static_cast<const char *>(data), qsizetype(size));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

QString refused(const char *block) {
    return tr("the %1 (libheif refused it)").arg(QLatin1String(block));
}

// A metadata block libheif refuses is left out rather than costing the result.
void addMetadata(heif_context *context, heif_image_handle *handle, ResultMetadata *blocks) {
    if (!blocks->exif.isEmpty() &&
        heif_context_add_exif_metadata(context, handle, blocks->exif.constData(),
                                       int(blocks->exif.size()))
                .code != heif_error_Ok)
        blocks->leftOut << refused("EXIF");
    if (!blocks->xmp.isEmpty() &&
        heif_context_add_XMP_metadata(context, handle, blocks->xmp.constData(),
                                      int(blocks->xmp.size()))
                .code != heif_error_Ok)
        blocks->leftOut << refused("XMP");
}

void addProfile(heif_image *pixels, ResultMetadata *blocks) {
    if (!blocks->icc.isEmpty() &&
        heif_image_set_raw_color_profile(pixels, "prof", blocks->icc.constData(),
                                         size_t(blocks->icc.size()))
                .code != heif_error_Ok)
        blocks->leftOut << refused("colour profile");
}

QByteArray written(heif_context *context) {
    QByteArray bytes;
    heif_writer writer{1, appendBytes};
    if (heif_context_write(context, &writer, &bytes).code != heif_error_Ok)
        return QByteArray();
    return bytes;
}

} // namespace

QByteArray encodeAvif(const QImage &image, int quality, int speed) {
    return encodeAvifWith(image, quality, ResultMetadata(), speed).bytes;
}

CarriedResult encodeAvifWith(const QImage &image, int quality, const ResultMetadata &metadata,
                             int speed) {
    ResultMetadata blocks = rgbMetadata(metadata, QStringLiteral("AVIF"));
    if (image.isNull())
        return CarriedResult{QByteArray(), blocks.leftOut};
    const Context context(heif_context_alloc());
    const Encoder encoder = context ? av1Encoder(context.get(), quality, speed) : Encoder();
    const Image pixels = encoder ? imageOf(image) : Image();
    if (!pixels)
        return CarriedResult{QByteArray(), blocks.leftOut};
    addProfile(pixels.get(), &blocks);
    heif_image_handle *raw = nullptr;
    if (heif_context_encode_image(context.get(), pixels.get(), encoder.get(), nullptr, &raw).code !=
        heif_error_Ok)
        return CarriedResult{QByteArray(), blocks.leftOut};
    const Handle handle(raw);
    addMetadata(context.get(), handle.get(), &blocks);
    return CarriedResult{written(context.get()), blocks.leftOut};
}

bool avifSupported() {
    // Where the encoders are plug-ins (Debian 13), they are loaded by heif_init;
    // asking first would find none. Once per process, for as long as it runs.
    static const bool initialised = heif_init(nullptr).code == heif_error_Ok;
    return initialised && heif_have_encoder_for_format(heif_compression_AV1) != 0;
}

} // namespace engine
