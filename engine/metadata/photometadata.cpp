#include "photometadata.h"

#include "parsedmetadata.h"

namespace engine {

PhotoMetadata::PhotoMetadata() : parsed(std::make_unique<ParsedMetadata>()) {}

PhotoMetadata::~PhotoMetadata() = default;

std::shared_ptr<const PhotoMetadata> PhotoMetadata::read(const QByteArray &bytes) {
    std::shared_ptr<PhotoMetadata> metadata(new PhotoMetadata);
    *metadata->parsed = parseMetadata(bytes);
    return metadata;
}

ResultMetadata PhotoMetadata::adjusted(const QSize &resultSize, Location location) const {
    return blocksOf(*parsed, resultSize, location);
}

} // namespace engine
