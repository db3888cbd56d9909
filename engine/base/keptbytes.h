#pragma once

#include <QByteArray>
#include <QString>

namespace engine {

// Files read whole by their probe, kept for their decode, so that a photo in a
// run is opened once. What all photos waiting keep is capped: beyond the limit
// (or for a file over a quarter of it) nothing is kept and the decode reads the
// file again. A run sets the limit out of its memory budget. Any thread may call it.
class KeptBytes {
  public:
    static constexpr qint64 mostLimit = qint64(64) << 20;

    // A sixteenth of a run's budget, at most mostLimit, made the limit: the part
    // of the budget that photos waiting may keep.
    static qint64 reserveFor(qint64 budget);
    static void setLimit(qint64 bytes);
    static qint64 limit();

    // Keeps bytes for the next take(path); false when they do not fit.
    static bool keep(const QString &path, const QByteArray &bytes);
    // The bytes kept for path, no longer kept; null when none are.
    static QByteArray take(const QString &path);
    // Whether a file of size would be kept now.
    static bool hasRoom(qint64 size);
    // Drops what no decode took (the end of a run).
    static void release();
    static qint64 keptBytes();
};

} // namespace engine
