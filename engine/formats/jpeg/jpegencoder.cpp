#include "jpegencoder.h"

#include <QBuffer>
#include <QImageWriter>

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
};

extern "C" void leaveEncoder(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->escape, 1);
}

extern "C" void dropMessage(j_common_ptr, int) {}

// A growing malloc'd buffer, always reachable from here: libjpeg's own memory
// destination keeps a reallocated buffer to itself until it finishes, which
// an error never lets it do.
struct Destination {
    jpeg_destination_mgr base;
    JOCTET *data;
    size_t size;
    size_t used;
};

bool grow(j_compress_ptr info, size_t size) {
    auto *destination = reinterpret_cast<Destination *>(info->dest);
    auto *grown = static_cast<JOCTET *>(std::realloc(destination->data, size));
    if (!grown) {
        info->err->msg_code = JERR_OUT_OF_MEMORY;
        info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
    }
    const size_t kept = destination->size - destination->base.free_in_buffer;
    destination->data = grown;
    destination->size = size;
    destination->base.next_output_byte = grown + kept;
    destination->base.free_in_buffer = size - kept;
    return true;
}

extern "C" void startBuffer(j_compress_ptr info) {
    grow(info, 1 << 16);
}

// libjpeg calls this with the whole buffer full, whatever free_in_buffer says.
extern "C" boolean growBuffer(j_compress_ptr info) {
    info->dest->free_in_buffer = 0;
    return grow(info, reinterpret_cast<Destination *>(info->dest)->size * 2);
}

extern "C" void endBuffer(j_compress_ptr info) {
    auto *destination = reinterpret_cast<Destination *>(info->dest);
    destination->used = destination->size - destination->base.free_in_buffer;
}

bool isGrey(const QImage &image) {
    switch (image.format()) {
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
        return true;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        return image.isGrayscale();
    default:
        return false;
    }
}

// Rows libjpeg reads as they are: one grey byte, or BGRX with X left alone.
QImage rowsFor(const QImage &image) {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 is BGRX on little-endian only");
    if (isGrey(image))
        return image.convertToFormat(QImage::Format_Grayscale8);
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return image.convertToFormat(QImage::Format_RGB32);
    }
}

void setUp(jpeg_compress_struct &info, const QImage &rows, int quality) {
    const bool grey = rows.format() == QImage::Format_Grayscale8;
    info.image_width = JDIMENSION(rows.width());
    info.image_height = JDIMENSION(rows.height());
    info.input_components = grey ? 1 : 4;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, qBound(1, quality, 100), TRUE);
    // The density Qt's writer puts in the JFIF header, in dots per inch.
    info.density_unit = 1;
    info.X_density = UINT16(qRound(rows.dotsPerMeterX() * 0.0254));
    info.Y_density = UINT16(qRound(rows.dotsPerMeterY() * 0.0254));
    if (quality < fullChromaQuality)
        return;
    // Near quality 100 the quantiser no longer hides the integer DCT's rounding: the float
    // DCT's is smaller (0.3 dB nearer the source at 100, a file 3 % smaller, no slower).
    info.dct_method = JDCT_FLOAT;
    if (!grey) {
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }
}

// Holds no object with a destructor: libjpeg's errors leave it by longjmp.
bool compress(jpeg_compress_struct &info, ErrorManager &errors, const QImage &rows, int quality) {
    if (setjmp(errors.escape))
        return false;
    setUp(info, rows, quality);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg only reads the row, whatever its type says.
        JSAMPROW row = const_cast<uchar *>(rows.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

} // namespace

QByteArray encodeJpegLibjpeg(const QImage &image, int quality) {
    if (image.isNull())
        return QByteArray();
    const QImage rows = rowsFor(image);
    if (rows.isNull())
        return QByteArray();
    jpeg_compress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = leaveEncoder;
    errors.base.emit_message = dropMessage;
    jpeg_create_compress(&info);
    Destination destination{{}, nullptr, 0, 0};
    destination.base.init_destination = startBuffer;
    destination.base.empty_output_buffer = growBuffer;
    destination.base.term_destination = endBuffer;
    info.dest = &destination.base;
    const bool ok = compress(info, errors, rows, quality);
    jpeg_destroy_compress(&info);
    QByteArray bytes;
    if (ok)
        bytes = QByteArray(reinterpret_cast<const char *>(destination.data),
                           qsizetype(destination.used));
    std::free(destination.data);
    return bytes;
}

QByteArray encodeJpeg(const QImage &image, int quality) {
    if (image.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image))
        return QByteArray();
    return bytes;
}

} // namespace engine
