/*
 * Picks the JPEG encoder by resize filter and adds metadata to the encoded bytes, the gain map
 * last, onto bytes that already hold the other metadata.
 */
#include "jpegwriteformat.h"

#include "gainmap.h"
#include "jpegencoder.h"
#include "jpegmetadata.h"

namespace engine {

bool JpegWriteFormat::keepsSuffix(const QString &suffix) const {
    return suffix.compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QLatin1String("jpeg"), Qt::CaseInsensitive) == 0;
}

ImageEncoder JpegWriteFormat::encoder(ResizeFilter filter, int) const {
    // Every filter but Lanczos gets encodeJpeg, and the effort argument has no influence here.
    if (filter == ResizeFilter::Lanczos)
        return encodeJpegLibjpeg;
    return encodeJpeg;
}

CarriedResult JpegWriteFormat::withMetadata(const QByteArray &plain,
                                            const ResultMetadata &metadata) const {
    CarriedResult carried = withJpegMetadata(plain, metadata);
    if (!metadata.gainMap.isEmpty())
        carried.bytes = withGainMap(carried.bytes, metadata.gainMap, metadata.gainMapPrimary);
    return carried;
}

} // namespace engine
