#include "metadata.h"

#include "filebytes.h"
#include "gainmapxmp.h"
#include "iccprofile.h"
#include "jpegmetadata.h"
#include "parsedmetadata.h"
#include "translation.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

template <typename T> void replaceExif(Exiv2::ExifData &exif, const char *key, T value) {
    const auto pos = exif.findKey(Exiv2::ExifKey(key));
    if (pos != exif.end())
        *pos = value;
}

void replaceXmp(Exiv2::XmpData &xmp, const char *key, long value) {
    const auto pos = xmp.findKey(Exiv2::XmpKey(key));
    if (pos != xmp.end())
        *pos = std::to_string(value);
}

void adjustExif(Exiv2::ExifData &exif, const QSize &size) {
    Exiv2::ExifThumb(exif).erase();
    replaceExif(exif, "Exif.Image.Orientation", uint16_t(1));
    replaceExif(exif, "Exif.Image.ImageWidth", uint32_t(size.width()));
    replaceExif(exif, "Exif.Image.ImageLength", uint32_t(size.height()));
    replaceExif(exif, "Exif.Photo.PixelXDimension", uint32_t(size.width()));
    replaceExif(exif, "Exif.Photo.PixelYDimension", uint32_t(size.height()));
}

template <typename Data> void eraseKeys(Data &data, const std::vector<std::string> &prefixes) {
    const auto matches = [&prefixes](const std::string &key) {
        for (const std::string &prefix : prefixes) {
            if (key.compare(0, prefix.size(), prefix) == 0)
                return true;
        }
        return false;
    };
    for (auto pos = data.begin(); pos != data.end();) {
        if (matches(pos->key()))
            pos = data.erase(pos);
        else
            ++pos;
    }
}

// Photo libraries write the place both as coordinates and as names, and copy
// the names between IPTC and XMP; any one left behind would give it away.
const std::vector<std::string> gpsKeys{"Exif.GPSInfo.", "Exif.Image.GPSTag"};
const std::vector<std::string> xmpPlaceKeys{"Xmp.exif.GPS",
                                            "Xmp.iptc.Location",
                                            "Xmp.iptc.CountryCode",
                                            "Xmp.photoshop.City",
                                            "Xmp.photoshop.State",
                                            "Xmp.photoshop.Country",
                                            "Xmp.iptcExt.LocationCreated",
                                            "Xmp.iptcExt.LocationShown"};
const std::vector<std::string> iptcPlaceKeys{
    "Iptc.Application2.City",          "Iptc.Application2.SubLocation",
    "Iptc.Application2.ProvinceState", "Iptc.Application2.CountryCode",
    "Iptc.Application2.CountryName",   "Iptc.Application2.LocationCode",
    "Iptc.Application2.LocationName"};

// A TIFF's first directory is its EXIF too: the tags that lay out its pixels, and
// the profile, XMP and IPTC that go in blocks of their own, stay behind.
const std::vector<std::string> tiffLayoutKeys{"Exif.Image.XMLPacket",
                                              "Exif.Image.IPTCNAA",
                                              "Exif.Image.InterColorProfile",
                                              "Exif.Image.ImageResources",
                                              "Exif.Image.NewSubfileType",
                                              "Exif.Image.SubfileType",
                                              "Exif.Image.BitsPerSample",
                                              "Exif.Image.Compression",
                                              "Exif.Image.FillOrder",
                                              "Exif.Image.SamplesPerPixel",
                                              "Exif.Image.PlanarConfiguration",
                                              "Exif.Image.Predictor",
                                              "Exif.Image.SampleFormat",
                                              "Exif.Image.ExtraSamples",
                                              "Exif.Image.Tile",
                                              "Exif.Image.PageNumber",
                                              "Exif.Image.MinSampleValue",
                                              "Exif.Image.MaxSampleValue",
                                              "Exif.Image.ColorMap"};

void adjustXmp(Exiv2::XmpData &xmp, const QSize &size) {
    eraseKeys(xmp, {"Xmp.xmp.Thumbnails"});
    replaceXmp(xmp, "Xmp.tiff.Orientation", 1);
    replaceXmp(xmp, "Xmp.tiff.ImageWidth", size.width());
    replaceXmp(xmp, "Xmp.tiff.ImageLength", size.height());
    replaceXmp(xmp, "Xmp.exif.PixelXDimension", size.width());
    replaceXmp(xmp, "Xmp.exif.PixelYDimension", size.height());
}

QByteArray bytesOf(const Exiv2::byte *data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

QString damaged(const char *block) {
    return engine::tr("the %1 (damaged)").arg(QLatin1String(block));
}

// exiv2 leaves tags over 4 kB out of an EXIF block too large for a JPEG segment,
// without a word: each standard tag that did not come through is named.
void nameDropped(const Exiv2::ExifData &exif, const Exiv2::Blob &blob,
                 engine::ResultMetadata *blocks) {
    Exiv2::ExifData encoded;
    Exiv2::ExifParser::decode(encoded, blob.data(), blob.size());
    static const std::vector<std::string> standard{"Image", "Photo", "GPSInfo", "Iop"};
    for (const Exiv2::Exifdatum &datum : exif) {
        const bool named =
            std::find(standard.begin(), standard.end(), datum.groupName()) != standard.end();
        if (named && datum.size() > 4096 &&
            encoded.findKey(Exiv2::ExifKey(datum.key())) == encoded.end())
            blocks->leftOut << engine::tr("the EXIF %1 (%2 kB, more than the EXIF block holds)")
                                   .arg(QString::fromStdString(datum.tagName()))
                                   .arg((qint64(datum.size()) + 1023) / 1024);
    }
}

// Encoded as exiv2 encodes it for a JPEG: little-endian, a large makernote preview
// left out to fit one segment.
void addExif(const engine::ParsedMetadata &source, const QSize &size, bool strip,
             engine::ResultMetadata *blocks) {
    Exiv2::ExifData exif = source.exif;
    if (source.tiff)
        eraseKeys(exif, tiffLayoutKeys);
    adjustExif(exif, size);
    if (strip)
        eraseKeys(exif, gpsKeys);
    if (exif.empty())
        return;
    try {
        // exiv2 0.28 drops the large tags from the data it is given, 0.27 from a copy.
        Exiv2::ExifData encoded = exif;
        Exiv2::Blob blob;
        Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, encoded);
        nameDropped(exif, blob, blocks);
        blocks->exif = bytesOf(blob.data(), blob.size());
    } catch (const std::exception &) {
        blocks->leftOut << damaged("EXIF");
    }
}

void addIptc(const engine::ParsedMetadata &source, bool strip, engine::ResultMetadata *blocks) {
    Exiv2::IptcData iptc = source.iptc;
    if (strip)
        eraseKeys(iptc, iptcPlaceKeys);
    if (iptc.empty())
        return;
    const Exiv2::DataBuf raw = Exiv2::IptcParser::encode(iptc);
    blocks->iptc = bytesOf(exiv2compat::bytesOf(raw), exiv2compat::sizeOf(raw));
}

// A JPEG's XMP beyond its main packet is not read: the packet then no longer
// tells of it, and the part is named.
void leaveOutExtended(Exiv2::XmpData &xmp, engine::ResultMetadata *blocks) {
    // Found by its namespace: a packet's own prefix for it is only registered as it is read.
    const auto pos = std::find_if(xmp.begin(), xmp.end(), [](const Exiv2::Xmpdatum &datum) {
        return datum.tagName() == "HasExtendedXMP" &&
               Exiv2::XmpProperties::ns(datum.groupName()) == "http://ns.adobe.com/xmp/note/";
    });
    if (pos == xmp.end())
        return;
    xmp.erase(pos);
    blocks->leftOut << engine::tr("the extended XMP (its part beyond the main packet)");
}

// The packet as exiv2 writes it into JPEGs: compact, without padding. A packet
// that was there but would not parse is named, not carried half.
void addXmp(const engine::ParsedMetadata &source, const QSize &size, bool strip,
            qint64 gainMapLength, engine::ResultMetadata *blocks) {
    Exiv2::XmpData xmp = source.xmp;
    if (xmp.empty() && source.xmpPacket) {
        blocks->leftOut << damaged("XMP");
        return;
    }
    adjustXmp(xmp, size);
    engine::adjustGainMapXmp(xmp, gainMapLength);
    leaveOutExtended(xmp, blocks);
    if (strip)
        eraseKeys(xmp, xmpPlaceKeys);
    if (xmp.empty())
        return;
    std::string packet;
    const auto format = Exiv2::XmpParser::useCompactFormat | Exiv2::XmpParser::omitAllFormatting;
    if (Exiv2::XmpParser::encode(packet, xmp, format) > 1)
        blocks->leftOut << damaged("XMP");
    else
        blocks->xmp = QByteArray::fromStdString(packet);
}

// Only an RGB or a grey profile describes the decoded pixels: CMYK photos are
// turned into sRGB as they are decoded.
void addProfile(const engine::ParsedMetadata &source, engine::ResultMetadata *blocks) {
    if (!source.iccDefined)
        return;
    const QByteArray space = engine::iccSpace(source.icc);
    if (!engine::iccComplete(source.icc))
        blocks->leftOut << damaged("colour profile");
    else if (space == "RGB " || space == "GRAY")
        blocks->icc = source.icc;
}

} // namespace

namespace engine {

// Each block on its own: one that fails costs only itself. What was damaged as
// the file was read comes last.
ResultMetadata blocksOf(const ParsedMetadata &parsed, const QSize &size, Location location,
                        qint64 gainMapLength) {
    const bool strip = location == Location::Strip;
    ResultMetadata blocks;
    addExif(parsed, size, strip, &blocks);
    addIptc(parsed, strip, &blocks);
    addXmp(parsed, size, strip, gainMapLength, &blocks);
    addProfile(parsed, &blocks);
    blocks.leftOut << parsed.leftOut;
    return blocks;
}

// Read, never mapped: a file shortened meanwhile gives a short read, not a bus error.
ResultMetadata adjustedMetadata(const QString &sourcePath, const QSize &resultSize,
                                Location location) {
    if (sourcePath.isEmpty())
        return ResultMetadata();
    const FileBytes file(sourcePath);
    return blocksOf(parseMetadata(file.bytes()), resultSize, location);
}

QByteArray carryMetadata(const QString &sourcePath, const QByteArray &resultJpeg,
                         const QSize &resultSize, Location location) {
    if (sourcePath.isEmpty() || resultJpeg.isEmpty())
        return resultJpeg;
    return withJpegMetadata(resultJpeg, adjustedMetadata(sourcePath, resultSize, location)).bytes;
}

} // namespace engine
