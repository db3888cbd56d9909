#include "pngdecoder.h"

#include "librarymessages.h"

#include <QBuffer>

#include <csetjmp>

#include <png.h>

namespace engine {

namespace {

// Plain data only: it lives across longjmp.
struct PngSource {
    QIODevice *device;
    std::jmp_buf escape;
};

PngSource *sourceOf(png_structp png) {
    return static_cast<PngSource *>(png_get_io_ptr(png));
}

extern "C" void readBytes(png_structp png, png_bytep data, size_t size) {
    if (sourceOf(png)->device->read(reinterpret_cast<char *>(data), qint64(size)) != qint64(size))
        png_error(png, "the file ends early");
}

// The error's text is the reason's business, not the terminal's.
extern "C" void onError(png_structp png, png_const_charp) {
    std::longjmp(sourceOf(png)->escape, 1);
}

extern "C" void onWarning(png_structp, png_const_charp message) {
    LibraryMessages::note("libpng", QString::fromLatin1(message), false);
}

// libpng allocates what a text or profile chunk's length claims before it reads
// it (a length past the limit is only warned about), so an 83-byte file claiming a
// 1.7 GB text chunk took 1.7 GB. The pixels need none of these chunks (the
// metadata is read apart, from the bytes): skipped, they are read through in small
// steps, and a length past the file's end ends the read.
const png_byte unneeded[] = "iCCP\0tEXt\0zTXt\0iTXt\0eXIf\0sPLT";

// Read as the file has it: the calls between setjmp and its end change no local.
struct PngRead {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngSource source{};

    explicit PngRead(QIODevice *device) {
        source.device = device;
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
        if (png)
            info = png_create_info_struct(png);
        if (!info)
            return;
        png_set_read_fn(png, &source, readBytes);
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, unneeded, 6);
    }
    ~PngRead() { png_destroy_read_struct(&png, &info, nullptr); }
    bool ok() const { return info != nullptr; }
};

bool hasAlpha(png_structp png, png_infop info) {
    return (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) ||
           png_get_valid(png, info, PNG_INFO_tRNS);
}

// A palette of greys only reads as grey, as Qt's reader has it.
bool greyPalette(png_structp png, png_infop info) {
    png_colorp palette = nullptr;
    int count = 0;
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE ||
        !png_get_PLTE(png, info, &palette, &count))
        return false;
    for (int i = 0; i < count; ++i) {
        if (palette[i].red != palette[i].green || palette[i].red != palette[i].blue)
            return false;
    }
    return true;
}

// Every kind of pixel in the format Qt's reader gives it: grey as grey, 8-bit
// colour as (A)RGB32, 16-bit as RGBA64; false when libpng fails.
bool setTransforms(PngRead &read, const PngInfo &header) {
    if (setjmp(read.source.escape))
        return false;
    const bool little = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    png_set_expand(read.png);
    if (header.grey && png_get_color_type(read.png, read.info) == PNG_COLOR_TYPE_PALETTE)
        png_set_rgb_to_gray_fixed(read.png, 1, -1, -1);
    if (!header.grey)
        png_set_gray_to_rgb(read.png);
    if (!header.grey && !header.alpha)
        png_set_filler(read.png, header.deep ? 0xffff : 0xff,
                       header.deep || little ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
    if (header.deep && little)
        png_set_swap(read.png);
    if (!header.deep && little)
        png_set_bgr(read.png);
    else if (!header.deep && header.alpha)
        png_set_swap_alpha(read.png);
    png_set_interlace_handling(read.png);
    png_read_update_info(read.png, read.info);
    return true;
}

QImage::Format formatOf(const PngInfo &header) {
    if (header.grey)
        return header.deep ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8;
    if (header.deep)
        return header.alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64;
    return header.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

QImage imageFor(const PngInfo &header, size_t rowBytes) {
    QImage image(header.size, formatOf(header));
    if (image.isNull() || rowBytes != size_t(image.bytesPerLine()))
        return QImage();
    return image;
}

bool readInfo(PngRead &read, PngInfo *header) {
    if (setjmp(read.source.escape))
        return false;
    png_read_info(read.png, read.info);
    header->size = QSize(int(png_get_image_width(read.png, read.info)),
                         int(png_get_image_height(read.png, read.info)));
    header->deep = png_get_bit_depth(read.png, read.info) == 16;
    header->alpha = hasAlpha(read.png, read.info);
    header->grey =
        !header->alpha && (png_get_color_type(read.png, read.info) == PNG_COLOR_TYPE_GRAY ||
                           greyPalette(read.png, read.info));
    return true;
}

bool readRows(PngRead &read, png_bytepp rows) {
    if (setjmp(read.source.escape))
        return false;
    png_read_image(read.png, rows);
    png_read_end(read.png, nullptr);
    return true;
}

} // namespace

bool pngDecoderBuilt() {
    return true;
}

PngInfo readPngInfo(QIODevice *device) {
    PngRead read(device);
    PngInfo header;
    if (!read.ok() || !readInfo(read, &header))
        return PngInfo();
    return header;
}

QImage decodePng(const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    PngRead read(&buffer);
    PngInfo header;
    if (!read.ok() || !readInfo(read, &header) || !setTransforms(read, header))
        return QImage();
    QImage image = imageFor(header, png_get_rowbytes(read.png, read.info));
    if (image.isNull())
        return QImage();
    QList<png_bytep> rows(image.height());
    for (int row = 0; row < image.height(); ++row)
        rows[row] = image.scanLine(row);
    if (!readRows(read, rows.data()))
        return QImage();
    return image;
}

} // namespace engine
