#pragma once

#include "resize.h"
#include "sourceheader.h"

#include <QSize>

namespace engine {

// What a decode is asked for: what its result needs, never how to get there.
// Each format chooses its own reduction (JPEG's n/8, libwebp's scaling, HEIF's
// thumbnail, Qt's reader scaling on its own) from cover and scaled.
struct DecodeRequest {
    DecodeRequest() = default;
    explicit DecodeRequest(const QSize &cover, bool metadata = false, const QSize &scaled = QSize(),
                           ResizeFilter filter = ResizeFilter::Smooth)
        : cover(cover), metadata(metadata), scaled(scaled), filter(filter) {}

    QSize cover;           // the stored size a reduced decode must cover; invalid: whole
    bool metadata = false; // parsed from the same bytes, while they are read
    QSize scaled;          // the stored size the decode is then scaled to; invalid: none
    ResizeFilter filter = ResizeFilter::Smooth; // how it is scaled there
    bool alpha = false; // transparency kept (premultiplied), else flattened onto white
};

// The stored size a decode must cover for a result at scaled (upright): two or
// three times it. Smooth leaves at least half of the reduction to Qt's
// area-averaging, which keeps fine texture as a whole decode renders it (a JPEG's
// DCT scaling alone renders it otherwise); Lanczos gets at least two and a half
// times, so that its wide kernel has the detail a reduced decode would cut off.
QSize decodeCover(const SourceHeader &header, const QSize &scaled, ResizeFilter filter);

// The request for a result at scaled (upright) by filter.
DecodeRequest decodeRequest(const SourceHeader &header, const QSize &scaled, ResizeFilter filter,
                            bool metadata);

} // namespace engine
