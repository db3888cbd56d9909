#include "metadata.h"

#include "filebytes.h"
#include "jpegcheck.h"

#include <QFile>

#include "exiv2compat.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

using engine::FileBytes;
using engine::jpegComponents;

namespace {

void lockXmp(void *mutex, bool lock) {
    auto *xmpMutex = static_cast<std::mutex *>(mutex);
    lock ? xmpMutex->lock() : xmpMutex->unlock();
}

// Results are written from pool threads: the XMP toolkit is set up once, with a
// lock around its global namespace registry. exiv2's own warnings about odd
// files would only clutter the terminal. HEIF photos carry their EXIF in a
// container exiv2 reads only when asked to.
void prepareExiv2() {
    static std::mutex xmpMutex;
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        exiv2compat::enableBmff();
        Exiv2::XmpParser::initialize(lockXmp, &xmpMutex);
    });
}

bool hasMetadata(Exiv2::Image &image) {
    return !image.exifData().empty() || !image.iptcData().empty() || !image.xmpData().empty() ||
           image.iccProfileDefined();
}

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
void stripLocation(Exiv2::ExifData &exif, Exiv2::IptcData &iptc, Exiv2::XmpData &xmp) {
    eraseKeys(exif, {"Exif.GPSInfo.", "Exif.Image.GPSTag"});
    eraseKeys(xmp, {"Xmp.exif.GPS", "Xmp.iptc.Location", "Xmp.iptc.CountryCode",
                    "Xmp.photoshop.City", "Xmp.photoshop.State", "Xmp.photoshop.Country",
                    "Xmp.iptcExt.LocationCreated", "Xmp.iptcExt.LocationShown"});
    eraseKeys(iptc, {"Iptc.Application2.City", "Iptc.Application2.SubLocation",
                     "Iptc.Application2.ProvinceState", "Iptc.Application2.CountryCode",
                     "Iptc.Application2.CountryName", "Iptc.Application2.LocationCode",
                     "Iptc.Application2.LocationName"});
}

void adjustXmp(Exiv2::XmpData &xmp, const QSize &size) {
    eraseKeys(xmp, {"Xmp.xmp.Thumbnails"});
    replaceXmp(xmp, "Xmp.tiff.Orientation", 1);
    replaceXmp(xmp, "Xmp.tiff.ImageWidth", size.width());
    replaceXmp(xmp, "Xmp.tiff.ImageLength", size.height());
    replaceXmp(xmp, "Xmp.exif.PixelXDimension", size.width());
    replaceXmp(xmp, "Xmp.exif.PixelYDimension", size.height());
}

// The colour space an ICC profile's header names ("RGB ", "GRAY", "CMYK", ...).
QByteArray profileSpace(const Exiv2::DataBuf &profile) {
    if (exiv2compat::sizeOf(profile) < 20)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(exiv2compat::bytesOf(profile)) + 16, 4);
}

// A profile describes pixels of its own colour space: a CMYK one on the RGB pixels
// a CMYK photo is decoded to would be wrong, and other programs refuse it.
bool fitsResult(const Exiv2::DataBuf &profile, const QByteArray &resultJpeg) {
    const int components =
        jpegComponents(reinterpret_cast<const uchar *>(resultJpeg.constData()), resultJpeg.size());
    const QByteArray space = profileSpace(profile);
    return (components == 3 && space == "RGB ") || (components == 1 && space == "GRAY");
}

// A damaged profile is left behind rather than costing the rest of the metadata.
void carryProfile(Exiv2::Image &source, Exiv2::Image &target, const QByteArray &resultJpeg) {
    if (!source.iccProfileDefined() || !fitsResult(exiv2compat::iccProfileOf(source), resultJpeg))
        return;
    try {
        exiv2compat::setIccProfile(target, exiv2compat::iccProfileOf(source));
    } catch (const std::exception &) {
        target.clearIccProfile();
    }
}

QByteArray readAll(Exiv2::BasicIo &io) {
    if (io.open() != 0)
        throw exiv2compat::openFailed(io.path());
    const Exiv2::DataBuf buf = io.read(io.size());
    io.close();
    return QByteArray(reinterpret_cast<const char *>(exiv2compat::bytesOf(buf)),
                      qsizetype(exiv2compat::sizeOf(buf)));
}

QByteArray writeInto(Exiv2::Image &source, const QByteArray &resultJpeg, const QSize &size,
                     engine::Location location) {
    auto target = Exiv2::ImageFactory::open(
        reinterpret_cast<const Exiv2::byte *>(resultJpeg.constData()), resultJpeg.size());
    target->readMetadata();
    Exiv2::ExifData exif = source.exifData();
    adjustExif(exif, size);
    Exiv2::IptcData iptc = source.iptcData();
    Exiv2::XmpData xmp = source.xmpData();
    adjustXmp(xmp, size);
    if (location == engine::Location::Strip)
        stripLocation(exif, iptc, xmp);
    target->setExifData(exif);
    target->setIptcData(iptc);
    target->setXmpData(xmp);
    carryProfile(source, *target, resultJpeg);
    target->writeMetadata();
    return readAll(target->io());
}

// exiv2 opens a file by its 8-bit name, in the ANSI code page and within MAX_PATH
// on Windows: there, and for a name the local code page cannot spell, the photo
// is read here and handed over in memory, which bytes then holds for as long as
// the image lives.
exiv2compat::ImagePtr openSource(const QString &path, std::unique_ptr<FileBytes> *bytes) {
    const QByteArray name = QFile::encodeName(path);
#ifndef Q_OS_WIN
    if (QFile::decodeName(name) == path)
        return Exiv2::ImageFactory::open(name.toStdString());
#endif
    *bytes = std::make_unique<FileBytes>(path);
    if (!(*bytes)->opened())
        throw exiv2compat::openFailed(name.toStdString());
    const QByteArray &data = (*bytes)->bytes();
    return Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(data.constData()),
                                     long(data.size()));
}

QByteArray bytesOf(const Exiv2::byte *data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

engine::ResultMetadata blocksOf(Exiv2::Image &source, const QSize &size,
                                engine::Location location) {
    Exiv2::ExifData exif = source.exifData();
    adjustExif(exif, size);
    Exiv2::IptcData iptc;
    Exiv2::XmpData xmp = source.xmpData();
    adjustXmp(xmp, size);
    if (location == engine::Location::Strip)
        stripLocation(exif, iptc, xmp);
    engine::ResultMetadata blocks;
    if (!exif.empty()) {
        Exiv2::Blob blob;
        Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
        blocks.exif = bytesOf(blob.data(), blob.size());
    }
    std::string packet;
    if (!xmp.empty() && Exiv2::XmpParser::encode(packet, xmp) == 0)
        blocks.xmp = QByteArray::fromStdString(packet);
    if (source.iccProfileDefined()) {
        const Exiv2::DataBuf &profile = exiv2compat::iccProfileOf(source);
        if (profileSpace(profile) == "RGB ")
            blocks.icc = bytesOf(exiv2compat::bytesOf(profile), exiv2compat::sizeOf(profile));
    }
    return blocks;
}

} // namespace

namespace engine {

ResultMetadata adjustedMetadata(const QString &sourcePath, const QSize &resultSize,
                                Location location) {
    if (sourcePath.isEmpty())
        return ResultMetadata();
    prepareExiv2();
    try {
        std::unique_ptr<FileBytes> sourceBytes;
        auto source = openSource(sourcePath, &sourceBytes);
        source->readMetadata();
        return blocksOf(*source, resultSize, location);
    } catch (const std::exception &) {
        return ResultMetadata();
    }
}

QByteArray carryMetadata(const QString &sourcePath, const QByteArray &resultJpeg,
                         const QSize &resultSize, Location location) {
    if (sourcePath.isEmpty() || resultJpeg.isEmpty())
        return resultJpeg;
    prepareExiv2();
    try {
        std::unique_ptr<FileBytes> sourceBytes;
        auto source = openSource(sourcePath, &sourceBytes);
        source->readMetadata();
        if (!hasMetadata(*source))
            return resultJpeg;
        const QByteArray carried = writeInto(*source, resultJpeg, resultSize, location);
        return carried.isEmpty() ? resultJpeg : carried;
    } catch (const std::exception &) {
        return resultJpeg;
    }
}

} // namespace engine
