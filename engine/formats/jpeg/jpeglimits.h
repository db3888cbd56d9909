#pragma once

#include <QIODevice>
#include <QString>

namespace engine {

// Every scan of a progressive JPEG is a pass over the whole image's coefficients,
// so a small file of many tiny scans costs as much as a huge photo. libjpeg-turbo
// bounds them for its own tools (djpeg -maxscans, TurboJPEG's scan limit, 500 in
// its fuzzers); the encoders' scripts use about ten, and no more than a few dozen.
constexpr int maxJpegScans = 1000;

// libjpeg keeps the segments it saves (comments, application data) in a list it
// walks to its end for each new one: quadratic in their number. Room for a
// thousand scans' own tables and for the most chunks a colour profile takes.
constexpr int maxJpegMarkers = 5000;

// Why a JPEG stream is refused before it is decoded: too many scans or marker
// segments; empty when within the limits or when its structure ends (as libjpeg
// then does). One walk over the bytes, skipping the entropy-coded data.
QString jpegLimitProblem(const uchar *data, qint64 size);

// The same over the segments before the first scan, read from device at its
// start: what the header's reader walks.
QString jpegHeaderLimitProblem(QIODevice *device);

} // namespace engine
