#include "gainmap.h"

#include "exiforientation.h"
#include "jpegdecoder.h"
#include "jpegencoder.h"
#include "jpeglimits.h"
#include "jpegmarkers.h"
#include "jpegsegments.h"
#include "mpf.h"
#include "transformation.h"
#include "translation.h"

#include <QtEndian>

#include <cmath>

namespace engine {

namespace {

const QByteArray hdrgmNs("http://ns.adobe.com/hdr-gain-map/1.0/");
// Apple's: the photo's XMP names its gain map's version, the gain map's own its kind.
const QByteArray appleNs("http://ns.apple.com/HDRGainMap/1.0/");
const QByteArray appleAux("urn:com:apple:photo:2020:aux:hdrgainmap");
const QByteArray xmpId("http://ns.adobe.com/xap/1.0/\0", 29);
const QByteArray isoId("urn:iso:std:iso:ts:21496:-1\0", 28);
const QByteArray exifId("Exif\0\0", 6);

const uchar *bytesOf(const QByteArray &bytes) {
    return reinterpret_cast<const uchar *>(bytes.constData());
}

// What a JPEG's header holds that concerns gain maps.
struct Header {
    bool hdrgm = false; // XMP of the hdrgm namespace, or Apple's
    bool iso = false;   // an ISO 21496-1 block
    QByteArray kept;    // those segments, whole
    QByteArray isoKept; // the ISO ones alone
    QByteArray exif;
    QSize stored;
};

void look(const JpegSegment &segment, const QByteArray &payload, const QByteArray &bytes,
          Header *header) {
    const QByteArray whole = bytes.mid(segment.start, segment.payloadEnd() - segment.start);
    if (isJpegFrameMarker(segment.marker) && payload.size() >= 5)
        header->stored = QSize(qFromBigEndian<quint16>(bytesOf(payload) + 3),
                               qFromBigEndian<quint16>(bytesOf(payload) + 1));
    const bool xmp =
        segment.marker == 0xE1 && payload.startsWith(xmpId) &&
        (payload.contains(hdrgmNs) || payload.contains(appleNs) || payload.contains(appleAux));
    const bool iso = segment.marker == 0xE2 && payload.startsWith(isoId);
    if (segment.marker == 0xE1 && payload.startsWith(exifId) && header->exif.isEmpty())
        header->exif = payload;
    header->hdrgm |= xmp;
    header->iso |= iso;
    if (xmp || iso)
        header->kept += whole;
    if (iso)
        header->isoKept += whole;
}

Header headerOf(const QByteArray &bytes) {
    Header header;
    JpegMarkers markers(bytesOf(bytes), bytes.size(), JpegMarkers::Reach::Header);
    while (markers.next())
        look(markers.segment(), markers.readPayload(), bytes, &header);
    return header;
}

// A gain map has its photo's proportions, give or take the rounding of its sides.
bool sameShape(const QSize &gainMap, const QSize &photo) {
    if (gainMap.isEmpty() || photo.isEmpty())
        return false;
    const double x = double(gainMap.width()) / photo.width();
    const double y = double(gainMap.height()) / photo.height();
    return x <= 2 * y + 1.0 / gainMap.height() && y <= 2 * x + 1.0 / gainMap.width();
}

QString damaged() {
    return tr("the %1 (damaged)").arg(QLatin1String("gain map"));
}

int scaledSide(int side, double ratio) {
    return qMax(1, int(std::lround(side * ratio)));
}

// The plan in the gain map's own scale; its crop kept inside what it scales to.
ResizePlan scaledPlan(const ResizePlan &placed, const QSize &photo, const QSize &gainMap) {
    const double x = double(gainMap.width()) / photo.width();
    const double y = double(gainMap.height()) / photo.height();
    ResizePlan plan;
    plan.scaled =
        QSize(scaledSide(placed.scaled.width(), x), scaledSide(placed.scaled.height(), y));
    if (placed.crop.isNull())
        return plan;
    const QRect crop(int(std::lround(placed.crop.x() * x)), int(std::lround(placed.crop.y() * y)),
                     scaledSide(placed.crop.width(), x), scaledSide(placed.crop.height(), y));
    plan.crop = crop.intersected(QRect(QPoint(), plan.scaled));
    return plan;
}

// The gain map's encode with its own segments after the encoder's JFIF header.
QByteArray withOwn(const QByteArray &encoded, const QByteArray &own) {
    const JpegSegments parsed(encoded);
    if (!parsed.isValid())
        return QByteArray();
    qsizetype insert = 2;
    for (const JpegSegments::Segment &segment : parsed.segments())
        insert = segment.marker == 0xE0 && insert == segment.start ? segment.end : insert;
    return encoded.left(insert) + own + encoded.mid(insert);
}

} // namespace

PhotoPartRead GainMap::read(const QByteArray &photo) {
    PhotoPartRead read;
    if (photo.size() < 4 || uchar(photo[0]) != 0xFF || uchar(photo[1]) != jpegmarker::soi)
        return read;
    const Header primary = headerOf(photo);
    read.claimed = primary.hdrgm || primary.iso;
    if (!read.claimed)
        return read;
    const MpfIndex index = readMpfIndex(photo);
    for (qsizetype i = 1; i < index.images.size(); ++i) {
        const MpfImage &image = index.images.at(i);
        // A copy: the photo's bytes go once it is decoded.
        const QByteArray bytes(photo.constData() + image.offset, qsizetype(image.size));
        const Header own = headerOf(bytes);
        if ((!own.hdrgm && !own.iso) || !sameShape(own.stored, primary.stored))
            continue;
        std::shared_ptr<GainMap> gainMap(new GainMap);
        gainMap->jpeg = bytes;
        gainMap->own = own.kept;
        gainMap->primaryOwn = primary.isoKept;
        gainMap->photo = primary.stored;
        gainMap->turn = exifTurn(primary.exif);
        read.part = gainMap;
        return read;
    }
    read.lost = damaged();
    return read;
}

// Decoded at the least eighths that cover need (in the upright gain map's
// orientation), then turned upright as the photo is; null for a gain map
// larger than its photo or past the limits.
QImage GainMap::upright(const QSize &need) const {
    const QSize stored = headerOf(jpeg).stored;
    if (qint64(stored.width()) * stored.height() > qint64(photo.width()) * photo.height() ||
        !jpegLimitProblem(bytesOf(jpeg), jpeg.size()).isEmpty())
        return QImage();
    const bool transposed = turn.testFlag(QImageIOHandler::TransformationRotate90);
    const int eighths = coveringEighths(stored, transposed ? need.transposed() : need);
    return applyTransformation(decodeJpegScaled(bytesOf(jpeg), jpeg.size(), eighths), turn);
}

ResultGainMap GainMap::madeFor(const ResizePlan &placed, int quality) const {
    ResultGainMap made;
    made.bytes = encoded(placed, quality);
    made.primarySegments = primaryOwn;
    if (made.bytes.isEmpty())
        made.lost = damaged();
    return made;
}

QByteArray GainMap::encoded(const ResizePlan &placed, int quality) const {
    const bool transposed = turn.testFlag(QImageIOHandler::TransformationRotate90);
    const QSize uprightPhoto = transposed ? photo.transposed() : photo;
    const QSize stored = headerOf(jpeg).stored;
    const QSize full = transposed ? stored.transposed() : stored;
    const ResizePlan plan = scaledPlan(placed, uprightPhoto, full);
    const QImage decoded = upright(plan.scaled);
    if (decoded.isNull())
        return QByteArray();
    // A reduced decode is scaled to the plan as the photo's is.
    const QImage made = applyResizePlan(decoded, plan, ResizeFilter::Lanczos);
    if (made.isNull())
        return QByteArray();
    return withOwn(encodeJpegLibjpeg(made, qBound(1, quality, 100)), own);
}

// The index goes after the last APPn segment before the frame, as phones put it.
QByteArray withGainMap(const QByteArray &primary, const QByteArray &gainMap,
                       const QByteArray &primarySegments) {
    const JpegSegments parsed(primary);
    if (!parsed.isValid())
        return primary;
    qsizetype insert = 2;
    for (const JpegSegments::Segment &segment : parsed.segments())
        insert = segment.marker >= 0xE0 && segment.marker <= 0xEF && insert == segment.start
                     ? segment.end
                     : insert;
    const QByteArray before = primary.left(insert) + primarySegments;
    const qint64 size = primary.size() + primarySegments.size() + mpfSegmentSize(1);
    return before + mpfSegment(before.size(), size, {gainMap.size()}) + primary.mid(insert) +
           gainMap;
}

} // namespace engine
