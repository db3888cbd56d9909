// libjpeg's system-dependent memory layer, in place of the one in the library: its
// large blocks, the coefficient arrays of progressive photos above all, then come
// from the block cache (huge pages on Linux, kept for a run's next photo) and are not
// faulted in page by page for every photo. Being objects of the program, these
// definitions keep a static library's own from being linked at all, and take the
// place of a shared one's, whose calls to them go through its PLT.
#include "blockcache.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <jerror.h>

struct backing_store_struct;

extern "C" {

void *jpeg_get_small(j_common_ptr, size_t size) {
    return std::malloc(size);
}

void jpeg_free_small(j_common_ptr, void *object, size_t) {
    std::free(object);
}

void *jpeg_get_large(j_common_ptr, size_t size) {
    return engine::BlockCache::take(size);
}

void jpeg_free_large(j_common_ptr, void *object, size_t size) {
    engine::BlockCache::give(object, size);
}

// All that is asked for, within the caller's own limit if it set one.
size_t jpeg_mem_available(j_common_ptr cinfo, size_t, size_t wanted, size_t allocated) {
    const auto limit = size_t(cinfo->mem->max_memory_to_use);
    if (limit == 0)
        return wanted;
    return limit > allocated ? limit - allocated : 0;
}

// Nothing is ever swapped to a temporary file.
void jpeg_open_backing_store(j_common_ptr cinfo, backing_store_struct *, long) {
    cinfo->err->msg_code = JERR_NO_BACKING_STORE;
    (*cinfo->err->error_exit)(cinfo);
}

long jpeg_mem_init(j_common_ptr) {
    return 0;
}

void jpeg_mem_term(j_common_ptr) {}

} // extern "C"
