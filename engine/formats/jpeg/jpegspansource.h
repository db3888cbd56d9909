#pragma once

#include "jpegscanfilter.h"

#include <cstdio>

#include <jpeglib.h>

namespace engine {

// libjpeg's source as jpeg_mem_src gives it, but reading the spans of data one
// after the other, so that left-out scans are skipped without copying the rest.
// The spans must outlive the decode. Past the last span it ends the stream as
// jpeg_mem_src does: a warning and an end marker.
void jpegSpanSource(j_decompress_ptr info, const uchar *data, const JpegSpan *spans, int count);

} // namespace engine
