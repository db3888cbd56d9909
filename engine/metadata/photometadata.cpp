/*
 * Parses a photo's metadata once and hands out a separately adjusted copy for each result. read()
 * fills the object before it is shared as const; afterwards gainMapFor() makes the gain map for
 * one result, and adjusted() takes what that gave, either the bytes or the reason for their loss.
 */
#include "photometadata.h"

#include "readformats.h"

#include "parsedmetadata.h"
#include "translation.h"

namespace engine {

PhotoMetadata::PhotoMetadata() : parsed(std::make_unique<ParsedMetadata>()) {}

// Defined here, where ParsedMetadata is complete, as deleting through the unique_ptr requires.
PhotoMetadata::~PhotoMetadata() = default;

std::shared_ptr<const PhotoMetadata> PhotoMetadata::read(const QByteArray &bytes,
                                                         const PhotoPartRead &gainMap,
                                                         const PackedMetadata &packed) {
    std::shared_ptr<PhotoMetadata> metadata(new PhotoMetadata);
    *metadata->parsed = parseMetadata(bytes);
    addPacked(*metadata->parsed, packed);
    metadata->gainMap = gainMap;
    return metadata;
}

ResultMetadata PhotoMetadata::adjusted(const QSize &resultSize, Location location,
                                       const ResultGainMap &made) const {
    // The length told in the XMP must be that of the bytes put in below; without a map it is 0,
    // which drops the claim.
    ResultMetadata blocks = blocksOf(*parsed, resultSize, location, made.bytes.size());
    if (!made.bytes.isEmpty()) {
        blocks.gainMap = made.bytes;
        blocks.gainMapPrimary = made.primarySegments;
    } else if (hasGainMap()) {
        blocks.leftOut << (made.lost.isEmpty() ? engine::tr("the gain map") : made.lost);
    }
    return blocks;
}

bool PhotoMetadata::hasGainMap() const {
    return gainMap.claimed || parsed->gainMapClaimed;
}

// A photo whose format reads no gain map may still tell of one in its XMP.
ResultGainMap PhotoMetadata::gainMapFor(const ResizePlan &placed, int quality) const {
    if (gainMap.part)
        return gainMap.part->madeFor(placed, quality);
    ResultGainMap none;
    none.lost = gainMap.lost.isEmpty()
                    ? engine::tr("the gain map (not read from this kind of photo)")
                    : gainMap.lost;
    return none;
}

std::shared_ptr<const PhotoMetadata> readPhotoMetadata(const QByteArray &bytes) {
    // Content of no recognised format is still parsed, with neither gain map nor packed blocks.
    const ReadFormat *format = recognisedFormat(bytes.left(64));
    if (!format)
        return PhotoMetadata::read(bytes);
    return PhotoMetadata::read(bytes, format->gainMap(bytes), format->packedMetadata(bytes));
}

} // namespace engine
