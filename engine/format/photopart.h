#pragma once

#include "resize.h"
#include "resultmetadata.h"

#include <QString>

#include <memory>

namespace engine {

// A part of a photo beyond its pixels and metadata blocks, such as an HDR gain
// map, read by the photo's format: a result carries it only made for its own
// geometry, and only in a format that holds it.
class PhotoPart {
  public:
    virtual ~PhotoPart() = default;
    // Made for a result from the upright photo by placed (its crop placed), at
    // quality; its lost reason said when it cannot be.
    virtual ResultGainMap madeFor(const ResizePlan &placed, int quality) const = 0;
};

// What a photo's format read of its gain map: claimed when the photo tells of
// one; then either the part or, in plain words, why it is lost.
struct PhotoPartRead {
    bool claimed = false;
    std::shared_ptr<const PhotoPart> part;
    QString lost;
};

} // namespace engine
