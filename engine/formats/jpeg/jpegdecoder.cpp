#include "jpegdecoder.h"

#include "blockcache.h"
#include "cmykconversion.h"
#include "decoderequest.h"
#include "jpeglimits.h"
#include "jpegscanfilter.h"
#include "jpegspansource.h"
#include "sourcelimit.h"

#include <QTransform>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include <jerror.h>

namespace engine {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    bool corrupt;
};

extern "C" void leave(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->escape, 1);
}

// The warnings libjpeg gives for damaged image data ("Corrupt JPEG data: ...",
// "Premature end of JPEG file"); it goes on decoding past them.
bool isCorruptData(int code) {
    switch (code) {
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_JPEG_EOF:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
        return true;
    default:
        return false;
    }
}

// Counts warnings instead of printing them; trace messages (level 0 and up) are dropped.
extern "C" void noteWarning(j_common_ptr info, int level) {
    if (level >= 0)
        return;
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    ++errors->base.num_warnings;
    errors->corrupt = errors->corrupt || isCorruptData(errors->base.msg_code);
}

// As libjpeg-turbo's own tools bound a stream's scans; the stream was counted
// before (jpeglimits.h), this holds whatever libjpeg finds in it.
extern "C" void boundScans(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > maxJpegScans)
        (*info->err->error_exit)(info);
}

// What a CMYK or YCCK source needs after decoding; libjpeg turns YCCK into CMYK.
// Plain data only: it lives across longjmp.
struct CmykSource {
    bool cmyk;
    bool inverted;
    JOCTET *profile; // malloc'd by libjpeg
    unsigned int profileSize;
};

// Where libjpeg reads the stream: the whole bytes, or the spans of those scans a
// reduced decode reads. Plain data only, as CmykSource.
struct Input {
    const uchar *data;
    qint64 size;
    const JpegSpan *spans; // null: the whole bytes
    int spanCount;
    bool blockSmoothing;
};

bool isCmyk(const jpeg_decompress_struct &info) {
    return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

void setOutput(jpeg_decompress_struct &info, int eighths) {
    const bool grey = info.num_components == 1;
    info.out_color_space = grey ? JCS_GRAYSCALE : isCmyk(info) ? JCS_CMYK : JCS_EXT_BGRA;
    info.scale_num = unsigned(eighths);
    info.scale_denom = 8;
    jpeg_calc_output_dimensions(&info);
}

bool prepare(jpeg_decompress_struct &info, const Input &input, int eighths, CmykSource &cmyk) {
    if (input.spans)
        jpegSpanSource(&info, input.data, input.spans, input.spanCount);
    else
        jpeg_mem_src(&info, input.data, static_cast<unsigned long>(input.size));
    jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF); // the ICC profile
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (!input.blockSmoothing)
        info.do_block_smoothing = FALSE;
    // The frame may claim another size than the header read before.
    if (qint64(info.image_width) * info.image_height > maxSourcePixels)
        return false;
    cmyk.cmyk = isCmyk(info);
    // Adobe's programs write CMYK counting down, and mark it with their APP14 segment.
    cmyk.inverted = info.saw_Adobe_marker;
    if (cmyk.cmyk && !jpeg_read_icc_profile(&info, &cmyk.profile, &cmyk.profileSize))
        cmyk.profile = nullptr;
    setOutput(info, eighths);
    return true;
}

// A progressive stream's components with the inverse DCT sizes libjpeg picks for
// the scale; none for any other stream. Plain data only, as CmykSource.
struct ComponentScales {
    int count;
    JpegComponentScale components[MAX_COMPONENTS];
};

bool readScales(jpeg_decompress_struct &info, ErrorManager &errors, const uchar *data, qint64 size,
                int eighths, ComponentScales &scales) {
    if (setjmp(errors.escape))
        return false;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !info.progressive_mode)
        return false;
    setOutput(info, eighths);
    scales.count = qMin(info.num_components, MAX_COMPONENTS);
    for (int i = 0; i < scales.count; ++i)
        scales.components[i] = {info.comp_info[i].component_id, info.comp_info[i].DCT_scaled_size};
    return true;
}

// The input a decode at eighths reads: without the scans it does not need.
Input reducedInput(jpeg_decompress_struct &info, ErrorManager &errors, const uchar *data,
                   qint64 size, int eighths, QList<JpegSpan> &spans) {
    Input input{data, size, nullptr, 0, true};
    ComponentScales scales{};
    if (eighths < 8 && readScales(info, errors, data, size, eighths, scales)) {
        const JpegScanFilter filter(
            data, size,
            QList<JpegComponentScale>(scales.components, scales.components + scales.count));
        if (filter.dropsAny()) {
            spans = filter.spans();
            input =
                Input{data, size, spans.constData(), int(spans.size()), !filter.noBlockSmoothing()};
        }
    }
    jpeg_abort_decompress(&info);
    errors.base.num_warnings = 0;
    errors.corrupt = false;
    return input;
}

// The scanlines go into the image directly; jmp_buf forbids objects with destructors here.
bool readInto(jpeg_decompress_struct &info, QImage &image) {
    jpeg_start_decompress(&info);
    JSAMPROW rows[16];
    while (info.output_scanline < info.output_height) {
        const int count = int(qMin<JDIMENSION>(16, info.output_height - info.output_scanline));
        for (int i = 0; i < count; ++i)
            rows[i] = image.scanLine(int(info.output_scanline) + i);
        if (jpeg_read_scanlines(&info, rows, JDIMENSION(count)) == 0)
            return false;
    }
    jpeg_finish_decompress(&info);
    return true;
}

// Holds no object with a destructor: libjpeg's errors leave it by longjmp.
bool decode(jpeg_decompress_struct &info, ErrorManager &errors, const Input &input, int eighths,
            QImage *image, CmykSource &cmyk) {
    if (setjmp(errors.escape))
        return false;
    if (!prepare(info, input, eighths, cmyk))
        return false;
    const QImage::Format format =
        info.out_color_space == JCS_GRAYSCALE ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
    *image = BlockCache::image(int(info.output_width), int(info.output_height), format);
    return !image->isNull() && readInto(info, *image);
}

} // namespace

QImage decodeJpegScaled(const uchar *data, qint64 size, int eighths, bool *corrupt,
                        QString *warning) {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "BGRA bytes are RGB32 on little-endian only");
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = leave;
    errors.base.emit_message = noteWarning;
    errors.corrupt = false;
    jpeg_create_decompress(&info);
    jpeg_progress_mgr progress{};
    progress.progress_monitor = boundScans;
    info.progress = &progress;
    QImage image;
    CmykSource cmyk{false, false, nullptr, 0};
    const int scale = qBound(1, eighths, 8);
    QList<JpegSpan> spans; // read by libjpeg until it is destroyed
    const Input input = reducedInput(info, errors, data, size, scale, spans);
    const bool ok = decode(info, errors, input, scale, &image, cmyk);
    jpeg_destroy_decompress(&info);
    if (corrupt)
        *corrupt = errors.corrupt;
    QString converted;
    if (ok && cmyk.cmyk)
        converted =
            convertCmykToSrgb(image,
                              QByteArray::fromRawData(reinterpret_cast<const char *>(cmyk.profile),
                                                      qsizetype(cmyk.profileSize)),
                              cmyk.inverted);
    if (warning)
        *warning = converted;
    std::free(cmyk.profile);
    return ok ? image : QImage();
}

int coveringEighths(const QSize &stored, const QSize &need) {
    for (int n = 1; n < 8; ++n) {
        // libjpeg rounds the scaled sides up.
        const qint64 w = (qint64(stored.width()) * n + 7) / 8;
        const qint64 h = (qint64(stored.height()) * n + 7) / 8;
        if (w >= need.width() && h >= need.height())
            return n;
    }
    return 8;
}

namespace {

// What a decode at n/8 and the scaling after it cost per 8 x 8 block, beyond a
// decode at 1/8, in nanoseconds (12 and 24 MP photos, libjpeg-turbo 2.1 with AVX2,
// Lanczos to the covering size). Its 1/8, 2/8, 4/8 and 8/8 inverse DCTs are SIMD,
// the others plain C: 6/8 and 7/8 cost more than the whole decode, 3/8 less than 4/8.
constexpr int blockCost[9] = {0, 0, 15, 37, 43, 100, 139, 210, 127};

// The cheapest scale from eighths up: any of them covers what eighths covers. A
// larger one holds more memory, so it is taken only for a tenth less time: the
// whole decode for 7/8, not for 6/8, where it saves 1 to 2 % for 78 % more pixels.
int cheapestFrom(int eighths) {
    int best = eighths;
    for (int n = eighths + 1; n <= 8; ++n)
        best = blockCost[n] * 10 < blockCost[best] * 9 ? n : best;
    return best;
}

} // namespace

int jpegDecodeEighths(const QSize &stored, const QSize &cover) {
    return cover.isValid() ? cheapestFrom(coveringEighths(stored, cover)) : 8;
}

int decodeEighths(const SourceHeader &header, const QSize &scaled, ResizeFilter filter) {
    return jpegDecodeEighths(header.storedSize, decodeCover(header, scaled, filter));
}

QSize atEighths(const QSize &stored, int eighths) {
    return QSize(int((qint64(stored.width()) * eighths + 7) / 8),
                 int((qint64(stored.height()) * eighths + 7) / 8));
}

} // namespace engine
