/*
 * Encodes an image to lossy WebP in memory with libwebp, and adds metadata chunks to a finished
 * file with libwebpmux. encodeWebp checks the settings, brings the pixels into a layout libwebp
 * imports and copies the written bytes out. withWebpMetadata works on such bytes afterwards and
 * hands them back unchanged when there is nothing to add or a step fails.
 */
#include "webpencoder.h"

#include "rgbmetadata.h"
#include "translation.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <memory>

namespace engine {

namespace {

// BGRX rows as they lie in memory on little-endian machines.
QImage rowsFor(const QImage &image) {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 is BGRX on little-endian only");
    switch (image.format()) {
    case QImage::Format_RGB32:
        return image;
    default:
        return image.convertToFormat(QImage::Format_RGB32);
    }
}

// libwebp's default preset. On our photos the photo preset gave larger files, 0.3 dB
// worse at the same quality.
bool configure(WebPConfig &config, int quality, int method) {
    // Values out of range are clamped, not refused: quality 0 becomes 1 and 120 becomes 100,
    // method 9 becomes 6.
    if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, float(qBound(1, quality, 100))))
        return false;
    config.method = qBound(0, method, 6);
    return WebPValidateConfig(&config) != 0;
}

// Ties libwebp's picture and its memory writer to one scope, so that every return from encodeWebp
// frees both. custom_ptr holds the address of the writer member, so a Picture has to stay where it
// was built.
struct Picture {
    WebPPicture picture;
    WebPMemoryWriter writer;
    Picture() {
        WebPPictureInit(&picture);
        WebPMemoryWriterInit(&writer);
        picture.writer = WebPMemoryWrite;
        picture.custom_ptr = &writer;
    }
    ~Picture() {
        WebPPictureFree(&picture);
        WebPMemoryWriterClear(&writer);
    }
};

// Only a view: the byte array must outlive it unchanged.
WebPData dataOf(const QByteArray &bytes) {
    return {reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())};
}

// An empty block counts as success, so that a missing one does not stop the others. The 1 makes
// libwebpmux keep its own copy of the data.
bool setChunk(WebPMux *mux, const char *fourcc, const QByteArray &bytes) {
    if (bytes.isEmpty())
        return true;
    const WebPData data = dataOf(bytes);
    return WebPMuxSetChunk(mux, fourcc, &data, 1) == WEBP_MUX_OK;
}

} // namespace

QByteArray encodeWebp(const QImage &image, int quality, int method) {
    WebPConfig config;
    if (image.isNull() || !configure(config, quality, method))
        return QByteArray();
    // libwebp takes its alpha unpremultiplied; it leaves the plane out where all is opaque.
    const bool alpha = image.hasAlphaChannel();
    const QImage rows = alpha ? image.convertToFormat(QImage::Format_RGBA8888) : rowsFor(image);
    if (rows.isNull())
        return QByteArray();
    Picture out;
    // The import reads the picture's size to know how many pixels to take, so it is set first.
    out.picture.width = rows.width();
    out.picture.height = rows.height();
    const int stride = int(rows.bytesPerLine());
    const int imported = alpha ? WebPPictureImportRGBA(&out.picture, rows.constBits(), stride)
                               : WebPPictureImportBGRX(&out.picture, rows.constBits(), stride);
    if (!imported || !WebPEncode(&config, &out.picture))
        return QByteArray();
    // A deep copy, since the writer's memory is freed as out goes out of scope.
    return QByteArray(reinterpret_cast<const char *>(out.writer.mem), qsizetype(out.writer.size));
}

CarriedResult withWebpMetadata(const QByteArray &webp, const ResultMetadata &metadata) {
    const ResultMetadata blocks = rgbMetadata(metadata, QStringLiteral("WebP"));
    CarriedResult carried{webp, blocks.leftOut};
    if (webp.isEmpty() || blocks.isEmpty())
        return carried;
    const WebPData image = dataOf(webp);
    const std::unique_ptr<WebPMux, void (*)(WebPMux *)> mux(WebPMuxCreate(&image, 1),
                                                            WebPMuxDelete);
    // Initialised before any step can fail, so that the clear at the end is valid even when
    // nothing was assembled.
    WebPData assembled;
    WebPDataInit(&assembled);
    if (mux && setChunk(mux.get(), "ICCP", blocks.icc) &&
        setChunk(mux.get(), "EXIF", blocks.exif) && setChunk(mux.get(), "XMP ", blocks.xmp) &&
        WebPMuxAssemble(mux.get(), &assembled) == WEBP_MUX_OK)
        carried.bytes =
            QByteArray(reinterpret_cast<const char *>(assembled.bytes), qsizetype(assembled.size));
    else
        carried.leftOut << tr("the metadata (the WebP file would not take it)");
    WebPDataClear(&assembled);
    return carried;
}

bool webpSupported() {
    return true;
}

} // namespace engine
