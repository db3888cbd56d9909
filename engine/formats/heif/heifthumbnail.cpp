/*
 * Finds the smallest stored thumbnail that covers the asked size and decodes it into an image of
 * its own. The file is opened into a context, the primary image's thumbnails are compared by size
 * alone, and only the chosen one is decoded. Each failure ends in a null image, which leaves the
 * caller to decode the photo itself.
 */
#include "heifthumbnail.h"

#include "heifhandles.h"

#include <libheif/heif.h>

#include <memory>
#include <vector>

namespace engine {

namespace {

using Handle = HeifHandle;
using Image = HeifImage;

QSize sizeOf(const heif_image_handle *handle) {
    return QSize(heif_image_handle_get_width(handle), heif_image_handle_get_height(handle));
}

// Of the thumbnails that cover need, the one with the fewest pixels.
Handle coveringThumbnail(const heif_image_handle *primary, const QSize &need) {
    std::vector<heif_item_id> ids(heif_image_handle_get_number_of_thumbnails(primary));
    heif_image_handle_get_list_of_thumbnail_IDs(primary, ids.data(), int(ids.size()));
    Handle best;
    for (const heif_item_id id : ids) {
        heif_image_handle *thumbnail = nullptr;
        if (heif_image_handle_get_thumbnail(primary, id, &thumbnail).code != heif_error_Ok)
            continue;
        // Owned from here on, so a thumbnail that is passed over is released at the end of its
        // turn.
        Handle candidate(thumbnail);
        const QSize size = sizeOf(thumbnail);
        const bool covers = size.width() >= need.width() && size.height() >= need.height();
        // For a need of 128 x 96, 160 x 120 wins over 320 x 240, and 120 x 160 is out for its
        // width. Of equal areas the first listed stays.
        if (covers &&
            (!best || qint64(size.width()) * size.height() <
                          qint64(sizeOf(best.get()).width()) * sizeOf(best.get()).height()))
            best = std::move(candidate);
    }
    return best;
}

// Copied out of libheif's buffer: a thumbnail is small.
QImage decoded(const heif_image_handle *handle) {
    const bool alpha = heif_image_handle_has_alpha_channel(handle);
    heif_image *out = nullptr;
    if (heif_decode_image(handle, &out, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                          nullptr)
            .code != heif_error_Ok)
        return QImage();
    tellDecodingWarnings(out);
    // Takes ownership before the checks below, so their early return frees the image too.
    const Image image(out);
    int stride = 0;
    const uint8_t *plane = heif_image_get_plane_readonly(out, heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(out, heif_channel_interleaved);
    const int height = heif_image_get_height(out, heif_channel_interleaved);
    if (!plane || width <= 0 || height <= 0)
        return QImage();
    // The view only borrows libheif's pixels; the conversion to another format allocates new ones,
    // which outlive the release of image.
    const QImage view(plane, width, height, stride,
                      alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    return view.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

} // namespace

QImage decodeHeifThumbnail(const QByteArray &bytes, const QSize &need) {
    // Declared before the handles, so it is freed after them.
    HeifContext context;
    const Handle primary = heifPrimaryImage(bytes, context);
    const Handle thumbnail = primary ? coveringThumbnail(primary.get(), need) : Handle();
    return thumbnail ? decoded(thumbnail.get()) : QImage();
}

} // namespace engine
