#pragma once

#include "metadata.h"
#include "packedmetadata.h"
#include "photopart.h"
#include "resultmetadata.h"

#include <QByteArray>
#include <QSize>

#include <memory>

namespace engine {

struct ParsedMetadata;

// A photo's EXIF, IPTC, XMP and colour profile, parsed once from its bytes in
// memory and kept with the photo, with the parts its format read beside them
// (a gain map); each result gets its own adjusted copy.
class PhotoMetadata {
  public:
    ~PhotoMetadata();

    // Never null; empty for content without metadata exiv2 knows.
    // packed holds what its format unpacked that exiv2 may not read.
    static std::shared_ptr<const PhotoMetadata> read(const QByteArray &bytes,
                                                     const PhotoPartRead &gainMap = {},
                                                     const PackedMetadata &packed = {});

    // As adjustedMetadata() gives it for a result of resultSize, with gainMap
    // when it was made, else without any claim of one and its loss named.
    ResultMetadata adjusted(const QSize &resultSize, Location location,
                            const ResultGainMap &gainMap = {}) const;

    // True when the photo tells of a gain map, read or not.
    bool hasGainMap() const;
    // The gain map made for a result, or why there is none.
    ResultGainMap gainMapFor(const ResizePlan &placed, int quality) const;

  private:
    PhotoMetadata();
    std::unique_ptr<ParsedMetadata> parsed;
    PhotoPartRead gainMap;
};

// The photo's metadata with what its format reads beside it: a gain map, packed blocks.
std::shared_ptr<const PhotoMetadata> readPhotoMetadata(const QByteArray &bytes);

} // namespace engine
