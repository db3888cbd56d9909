#pragma once

#include "photopart.h"
#include "resize.h"

#include <QByteArray>
#include <QImageIOHandler>
#include <QSize>
#include <QString>

#include <memory>

namespace engine {

// A photo's HDR gain map (Ultra HDR's hdrgm XMP or ISO 21496-1), as a JPEG
// carries it: a second image listed in the primary's MPF index, with its own
// metadata segments, and the primary's ISO version block beside the index.
class GainMap : public PhotoPart {
  public:
    // What a photo's bytes say of its gain map, from the bytes in memory, every
    // length checked; nothing claimed for content that is no JPEG.
    static PhotoPartRead read(const QByteArray &photo);

    // Cut and scaled as placed cuts and scales the upright photo, in the gain
    // map's own scale, as a JPEG at quality with its own metadata segments, and
    // the primary's ISO 21496-1 version block that goes with it.
    ResultGainMap madeFor(const ResizePlan &placed, int quality) const override;

  private:
    GainMap() = default;
    QImage upright(const QSize &need) const;
    QByteArray encoded(const ResizePlan &placed, int quality) const;

    QByteArray jpeg;
    QByteArray own;        // the gain map's metadata segments, as they lay in it
    QByteArray primaryOwn; // the primary's that go with them
    QSize photo;           // the primary's stored size
    QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone;
};

// The primary JPEG with its gain map appended and listed in an MPF segment put
// after its metadata, with the primary's own segments for it.
QByteArray withGainMap(const QByteArray &primary, const QByteArray &gainMap,
                       const QByteArray &primarySegments);

} // namespace engine
