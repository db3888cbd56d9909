#include "heifdecoder.h"

#include "heifhandles.h"

#include <libheif/heif.h>

#include <memory>
#include <utility>

namespace engine {

namespace {

using Context = HeifContext;
using Handle = HeifHandle;

void releaseImage(void *image) {
    heif_image_release(static_cast<const heif_image *>(image));
}

// libheif's RGBA bytes are swapped into Qt's BGRA order where they are, and the
// image keeps libheif's buffer: a whole photo is never copied.
QImage adopted(heif_image *image, bool alpha) {
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image, heif_channel_interleaved);
    const int height = heif_image_get_height(image, heif_channel_interleaved);
    if (!plane || width <= 0 || height <= 0 || stride % 4 != 0) {
        heif_image_release(image);
        return QImage();
    }
    for (int y = 0; y < height; ++y) {
        uint8_t *pixel = plane + qsizetype(y) * stride;
        for (int x = 0; x < width; ++x, pixel += 4) {
            std::swap(pixel[0], pixel[2]);
            pixel[3] = alpha ? pixel[3] : 0xFF;
        }
    }
    return QImage(plane, width, height, stride,
                  alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32, releaseImage, image);
}

// Luma and two chroma planes: as large as 4:4:4, or 4:2:0 with a turned copy.
qint64 planeBytes(const heif_image_handle *handle, const QSize &size) {
    const int bits = qMax(heif_image_handle_get_luma_bits_per_pixel(handle),
                          heif_image_handle_get_chroma_bits_per_pixel(handle));
    const qint64 sampleBytes = bits > 8 ? 2 : 1;
    const qint64 alphaPlane = heif_image_handle_has_alpha_channel(handle) ? 1 : 0;
    return (3 + alphaPlane) * sampleBytes * size.width() * size.height();
}

} // namespace

bool heifSupported() {
    return true;
}

void initialiseHeif() {
    static const bool initialised = heif_init(nullptr).code == heif_error_Ok;
    Q_UNUSED(initialised);
}

bool isHeif(const QByteArray &bytes) {
    const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
    return heif_check_filetype(data, int(qMin<qsizetype>(bytes.size(), 64))) ==
           heif_filetype_yes_supported;
}

HeifFrame readHeifFrame(const QByteArray &bytes) {
    Context context;
    const Handle handle = heifPrimaryImage(bytes, context);
    HeifFrame frame;
    if (!handle)
        return frame;
    // libheif gives the size after the image's transformations.
    frame.uprightSize = QSize(heif_image_handle_get_width(handle.get()),
                              heif_image_handle_get_height(handle.get()));
    frame.alpha = heif_image_handle_has_alpha_channel(handle.get());
    frame.planeBytes = planeBytes(handle.get(), frame.uprightSize);
    return frame;
}

QImage decodeHeif(const QByteArray &bytes) {
    Context context;
    const Handle handle = heifPrimaryImage(bytes, context);
    if (!handle)
        return QImage();
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get());
    heif_image *decoded = nullptr;
    // No options: libheif applies the rotation and mirroring itself. RGBA without
    // alpha too: four bytes a pixel, as RGB32 lays them out.
    const heif_error error = heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB,
                                               heif_chroma_interleaved_RGBA, nullptr);
    if (error.code != heif_error_Ok)
        return QImage();
    tellDecodingWarnings(decoded);
    return adopted(decoded, alpha);
}

} // namespace engine
