#include "parsedmetadata.h"

#include "gainmapxmp.h"
#include "jpegsegments.h"
#include "translation.h"

#include <mutex>

namespace {

void lockXmp(void *mutex, bool lock) {
    auto *xmpMutex = static_cast<std::mutex *>(mutex);
    lock ? xmpMutex->lock() : xmpMutex->unlock();
}

// Results are written from pool threads: the XMP toolkit is set up once, with a
// lock around its global namespace registry. exiv2's own warnings about odd
// files would only clutter the terminal; what is lost is named by the blocks
// themselves. HEIF photos carry their EXIF in a container exiv2 reads only when
// asked to.
void prepareExiv2() {
    static std::mutex xmpMutex;
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        exiv2compat::enableBmff();
        Exiv2::XmpParser::initialize(lockXmp, &xmpMutex);
    });
}

QString damaged(const char *block) {
    return engine::tr("the %1 (damaged)").arg(QLatin1String(block));
}

QByteArray bytesOf(const Exiv2::DataBuf &buf) {
    return QByteArray(reinterpret_cast<const char *>(exiv2compat::bytesOf(buf)),
                      qsizetype(exiv2compat::sizeOf(buf)));
}

// exiv2 reads the bytes in place: they outlive the image in every caller.
exiv2compat::ImagePtr openBytes(const QByteArray &bytes) {
    return Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(bytes.constData()),
                                     long(bytes.size()));
}

engine::ParsedMetadata parsedFrom(Exiv2::Image &image) {
    engine::ParsedMetadata parsed;
    parsed.exif = image.exifData();
    parsed.iptc = image.iptcData();
    parsed.xmp = image.xmpData();
    parsed.xmpPacket = !image.xmpPacket().empty();
    parsed.gainMapClaimed = engine::xmpClaimsGainMap(parsed.xmp);
    parsed.tiff = image.mimeType() == "image/tiff";
    parsed.iccDefined = image.iccProfileDefined();
    if (parsed.iccDefined)
        parsed.icc = bytesOf(exiv2compat::iccProfileOf(image));
    return parsed;
}

// exiv2 refuses a whole JPEG for a profile it finds damaged: it is read once more
// without the profile's segments, which alone are then left out.
engine::ParsedMetadata withoutProfile(const QByteArray &bytes) {
    const engine::JpegSegments segments(bytes);
    const QByteArray kept = segments.without(0xe2, QByteArray("ICC_PROFILE\0", 12));
    engine::ParsedMetadata parsed;
    try {
        if (!segments.isValid() || kept.size() == bytes.size())
            throw exiv2compat::openFailed("the photo");
        auto source = openBytes(kept);
        source->readMetadata();
        parsed = parsedFrom(*source);
        parsed.leftOut << damaged("colour profile");
    } catch (const std::exception &) {
        parsed.leftOut << damaged("metadata");
    }
    return parsed;
}

void addPackedExif(engine::ParsedMetadata &parsed, const engine::PackedMetadata &packed) {
    if (!parsed.exif.empty())
        return;
    if (packed.exif.isEmpty()) {
        if (!packed.exifLost.isEmpty())
            parsed.leftOut << packed.exifLost;
        return;
    }
    try {
        Exiv2::ExifParser::decode(parsed.exif,
                                  reinterpret_cast<const Exiv2::byte *>(packed.exif.constData()),
                                  packed.exif.size());
    } catch (const std::exception &) {
        parsed.exif.clear();
    }
    if (parsed.exif.empty())
        parsed.leftOut << damaged("EXIF");
}

void addPackedXmp(engine::ParsedMetadata &parsed, const engine::PackedMetadata &packed) {
    if (parsed.xmpPacket)
        return;
    if (packed.xmp.isEmpty()) {
        if (!packed.xmpLost.isEmpty())
            parsed.leftOut << packed.xmpLost;
        return;
    }
    parsed.xmpPacket = true; // one that does not parse is named as the blocks are made
    try {
        if (Exiv2::XmpParser::decode(parsed.xmp, packed.xmp.toStdString()) != 0)
            parsed.xmp.clear();
    } catch (const std::exception &) {
        parsed.xmp.clear();
    }
    parsed.gainMapClaimed = engine::xmpClaimsGainMap(parsed.xmp);
}

} // namespace

namespace engine {

void addPacked(ParsedMetadata &parsed, const PackedMetadata &packed) {
    prepareExiv2();
    // exiv2 0.28 unpacks the boxes itself and gives up on the whole file for one
    // damaged box; the format's own read then tells which block is lost.
    const bool told = !packed.exif.isEmpty() || !packed.xmp.isEmpty() ||
                      !packed.exifLost.isEmpty() || !packed.xmpLost.isEmpty();
    if (told)
        parsed.leftOut.removeAll(damaged("metadata"));
    addPackedExif(parsed, packed);
    addPackedXmp(parsed, packed);
}

ParsedMetadata parseMetadata(const QByteArray &bytes) {
    if (bytes.isEmpty())
        return ParsedMetadata();
    prepareExiv2();
    exiv2compat::ImagePtr source;
    try {
        source = openBytes(bytes);
    } catch (const std::exception &) {
        return ParsedMetadata(); // none exiv2 knows: nothing to carry
    }
    // exiv2 also takes content for a video of its own guess, and its video readers
    // read past their buffers (a RIFF one, found by fuzzing): a photo's are images.
    if (!source.get() || source->mimeType().rfind("image/", 0) != 0)
        return ParsedMetadata();
    try {
        source->readMetadata();
    } catch (const std::exception &) {
        return withoutProfile(bytes);
    }
    return parsedFrom(*source);
}

} // namespace engine
