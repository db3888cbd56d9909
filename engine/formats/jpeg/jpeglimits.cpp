/*
 * Both entry points run a JpegMarkers walk until it stops, and problemOf words the reason; the
 * counting against the limits happens inside next(), hence the empty loops.
 */
#include "jpeglimits.h"

#include "jpegmarkers.h"
#include "translation.h"

namespace engine {

namespace {

QString problemOf(JpegMarkers::Stop stop) {
    if (stop == JpegMarkers::Stop::Scans)
        return engine::tr("too many scans (over %1)").arg(maxJpegScans);
    if (stop == JpegMarkers::Stop::Markers)
        return engine::tr("too many markers (over %1)").arg(maxJpegMarkers);
    // Any other stop, a cut stream included, is no limit problem.
    return QString();
}

} // namespace

QString jpegLimitProblem(const uchar *data, qint64 size) {
    JpegMarkers walk(data, size);
    while (walk.next()) {
    }
    return problemOf(walk.stop());
}

QString jpegHeaderLimitProblem(QIODevice *device) {
    JpegMarkers walk(device);
    while (walk.next()) {
    }
    return problemOf(walk.stop());
}

} // namespace engine
