/*
 * Decodes an EXIF block, overwrites its three resolution tags and encodes the whole again as
 * little-endian; a dpi of 300 is stored as 300/1.
 */
#include "resolutionexif.h"

#include <exiv2/exiv2.hpp>

namespace engine {

QByteArray exifWithResolution(const QByteArray &exif, int dpi) {
    try {
        Exiv2::ExifData data;
        if (!exif.isEmpty())
            Exiv2::ExifParser::decode(data, reinterpret_cast<const Exiv2::byte *>(exif.constData()),
                                      exif.size());
        // Nothing decoded from a block that has bytes means it was unreadable; going on would
        // replace it with the resolution tags alone.
        if (!exif.isEmpty() && data.empty())
            return exif;
        data["Exif.Image.XResolution"] = Exiv2::Rational(dpi, 1);
        data["Exif.Image.YResolution"] = Exiv2::Rational(dpi, 1);
        data["Exif.Image.ResolutionUnit"] = uint16_t(2); // inches
        Exiv2::Blob blob;
        Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, data);
        return QByteArray(reinterpret_cast<const char *>(blob.data()), qsizetype(blob.size()));
    } catch (const std::exception &) {
        return exif;
    }
}

} // namespace engine
