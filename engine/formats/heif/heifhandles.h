#pragma once

#include "librarymessages.h"

#include <QByteArray>

#include <libheif/heif.h>

#include <memory>

namespace engine {

// libheif's objects, each freed by its own call.
struct HeifContextFree {
    void operator()(heif_context *context) const { heif_context_free(context); }
};
struct HeifHandleRelease {
    void operator()(const heif_image_handle *handle) const { heif_image_handle_release(handle); }
};
struct HeifImageRelease {
    void operator()(const heif_image *image) const { heif_image_release(image); }
};
using HeifContext = std::unique_ptr<heif_context, HeifContextFree>;
using HeifHandle = std::unique_ptr<const heif_image_handle, HeifHandleRelease>;
using HeifImage = std::unique_ptr<const heif_image, HeifImageRelease>;

// The primary image of the file in bytes, read by a new context. The context
// reads the bytes in place: they must outlive it.
inline HeifHandle heifPrimaryImage(const QByteArray &bytes, HeifContext &context) {
    context.reset(heif_context_alloc());
    if (!context || heif_context_read_from_memory_without_copy(context.get(), bytes.constData(),
                                                               bytes.size(), nullptr)
                            .code != heif_error_Ok)
        return HeifHandle();
    heif_image_handle *handle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &handle).code != heif_error_Ok)
        return HeifHandle();
    return HeifHandle(handle);
}

// What libheif's decoder went on past: damaged data, told as such (librarymessages.h).
inline void tellDecodingWarnings(heif_image *image) {
#if LIBHEIF_NUMERIC_VERSION >= 0x010d0000
    heif_error warning;
    for (int i = 0; heif_image_get_decoding_warnings(image, i, &warning, 1) == 1; ++i)
        LibraryMessages::note("libheif", QString::fromUtf8(warning.message), true);
#else
    Q_UNUSED(image);
#endif
}

} // namespace engine
