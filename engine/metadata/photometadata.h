#pragma once

#include "metadata.h"
#include "resultmetadata.h"

#include <QByteArray>
#include <QSize>

#include <memory>

namespace engine {

struct ParsedMetadata;

// A photo's EXIF, IPTC, XMP and colour profile, parsed once from its bytes in
// memory and kept with the photo; each result gets its own adjusted copy.
class PhotoMetadata {
  public:
    ~PhotoMetadata();

    // Never null; empty for content without metadata exiv2 knows.
    static std::shared_ptr<const PhotoMetadata> read(const QByteArray &bytes);

    // As adjustedMetadata() gives it for a result of resultSize.
    ResultMetadata adjusted(const QSize &resultSize, Location location) const;

  private:
    PhotoMetadata();
    std::unique_ptr<ParsedMetadata> parsed;
};

} // namespace engine
