/*
 * Feeds libjpeg from a list of byte ranges in one memory block. jpegSpanSource installs the
 * callbacks and an empty buffer, so libjpeg's first read calls fillBuffer, which points it at the
 * next span in place. The cursor, next, only moves forward, and skipData shares it by refilling
 * until the skip fits.
 */
#include "jpegspansource.h"

#include <jerror.h>

namespace engine {

namespace {

struct SpanSource {
    // Must stay the first member: the callbacks cast info->src back to SpanSource.
    jpeg_source_mgr base;
    const uchar *data;
    const JpegSpan *spans;
    int count;
    int next;
};

extern "C" void startSource(j_decompress_ptr) {}

extern "C" boolean fillBuffer(j_decompress_ptr info) {
    static const JOCTET endOfImage[2] = {0xFF, JPEG_EOI};
    auto *source = reinterpret_cast<SpanSource *>(info->src);
    // An empty span must not be handed over: libjpeg takes a byte straight after a refill without
    // checking the count again.
    while (source->next < source->count && source->spans[source->next].size == 0)
        ++source->next;
    if (source->next == source->count) {
        WARNMS(info, JWRN_JPEG_EOF);
        source->base.next_input_byte = endOfImage;
        source->base.bytes_in_buffer = 2;
        return TRUE;
    }
    const JpegSpan &span = source->spans[source->next++];
    source->base.next_input_byte = source->data + span.offset;
    source->base.bytes_in_buffer = size_t(span.size);
    return TRUE;
}

extern "C" void skipData(j_decompress_ptr info, long bytes) {
    jpeg_source_mgr *source = info->src;
    if (bytes <= 0)
        return;
    // A skip may cross spans: 10 bytes with 4 left takes those 4, refills, and skips 6 in the next
    // span.
    while (size_t(bytes) > source->bytes_in_buffer) {
        bytes -= long(source->bytes_in_buffer);
        fillBuffer(info);
    }
    source->next_input_byte += bytes;
    source->bytes_in_buffer -= size_t(bytes);
}

extern "C" void endSource(j_decompress_ptr) {}

} // namespace

void jpegSpanSource(j_decompress_ptr info, const uchar *data, const JpegSpan *spans, int count) {
    // The source jpeg_mem_src leaves is too small to be this one.
    if (!info->src || info->src->init_source != startSource)
        info->src = static_cast<jpeg_source_mgr *>((*info->mem->alloc_small)(
            reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, sizeof(SpanSource)));
    auto *source = reinterpret_cast<SpanSource *>(info->src);
    source->base.init_source = startSource;
    source->base.fill_input_buffer = fillBuffer;
    source->base.skip_input_data = skipData;
    source->base.resync_to_restart = jpeg_resync_to_restart;
    source->base.term_source = endSource;
    source->base.next_input_byte = nullptr;
    source->base.bytes_in_buffer = 0;
    source->data = data;
    source->spans = spans;
    source->count = count;
    source->next = 0;
}

} // namespace engine
