/*
 * Works out the smallest size that still covers what is needed, then lets libwebp decode straight
 * to it. A null image tells the caller that this way did not work.
 */
#include "webpscaled.h"

#include <webp/decode.h>

#include <QtMath>

#include <algorithm>

namespace engine {

QSize webpDecodeSize(const QSize &stored, const QSize &cover) {
    if (!cover.isValid() || stored.isEmpty())
        return stored;
    // The larger ratio decides, so that both sides are covered: 4001 x 2000 for a cover of 1000 x
    // 1000 gives 0.5, and rounding up makes it 2001 x 1000.
    const qreal factor =
        std::max(qreal(cover.width()) / stored.width(), qreal(cover.height()) / stored.height());
    if (factor >= 1)
        return stored;
    return QSize(std::clamp(qCeil(stored.width() * factor), 1, stored.width()),
                 std::clamp(qCeil(stored.height() * factor), 1, stored.height()));
}

QImage decodeWebpScaled(const QByteArray &bytes, const QSize &size) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) || size.isEmpty())
        return QImage();
    const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
    // The features are read before the image is made, as has_alpha chooses its format.
    if (WebPGetFeatures(data, size_t(bytes.size()), &config.input) != VP8_STATUS_OK ||
        config.input.has_animation)
        return QImage();
    QImage image(size, config.input.has_alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // BGRA in memory is QImage's 32-bit layout on the little-endian machines we build for.
    config.options.use_scaling = 1;
    config.options.scaled_width = size.width();
    config.options.scaled_height = size.height();
    config.output.colorspace = MODE_BGRA;
    // libwebp writes into the QImage's own buffer, so WebPFreeDecBuffer leaves the pixels alone
    // and the image keeps owning them.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.bits();
    config.output.u.RGBA.stride = int(image.bytesPerLine());
    config.output.u.RGBA.size = size_t(image.sizeInBytes());
    const bool decoded = WebPDecode(data, size_t(bytes.size()), &config) == VP8_STATUS_OK;
    WebPFreeDecBuffer(&config.output);
    return decoded ? image : QImage();
}

} // namespace engine
