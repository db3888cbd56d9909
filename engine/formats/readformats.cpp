/*
 * Keeps one constant object per format and chooses among them by content. recognisedFormat asks
 * the available formats in list order, and readPhotoMetadata uses its answer to fetch the gain
 * map.
 */
#include "readformats.h"

#include "heifreadformat.h"
#include "jpegreadformat.h"
#include "pngreadformat.h"
#include "tiffreadformat.h"
#include "webpreadformat.h"

namespace engine {

namespace {

// The pointers handed out below refer to these objects, which live as long as the program; callers
// do not own them.
const JpegReadFormat jpeg;
const PngReadFormat png;
const WebpReadFormat webp;
const TiffReadFormat tiff;
const HeifReadFormat heif;

} // namespace

const ReadFormat *jpegReadFormat() {
    return &jpeg;
}

QList<const ReadFormat *> readFormats() {
    static const ReadFormat *const all[] = {&jpeg, &png, &webp, &tiff, &heif};
    // Asked each time: the plug-ins are known once the program has set their folder.
    QList<const ReadFormat *> available;
    for (const ReadFormat *format : all) {
        if (format->available())
            available << format;
    }
    return available;
}

const ReadFormat *recognisedFormat(const QByteArray &head) {
    // The first match wins, and a format that is not available is not asked, even for content of
    // its kind.
    for (const ReadFormat *format : readFormats()) {
        if (format->recognises(head))
            return format;
    }
    return nullptr;
}

std::shared_ptr<const PhotoMetadata> readPhotoMetadata(const QByteArray &bytes) {
    // Content that no format recognises still has its metadata read, with an empty gain map part.
    const ReadFormat *format = recognisedFormat(bytes.left(64));
    return PhotoMetadata::read(bytes, format ? format->gainMap(bytes) : PhotoPartRead());
}

} // namespace engine
