#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace engine {

// Turns an image whose 4-byte pixels hold C, M, Y and K (in that byte order in
// memory) into sRGB RGB32, in place. The colours go through profile when it is a
// CMYK ICC profile; without one, through a generic press profile (a coated
// offset press, FOGRA39), as libvips and print software take such files, and
// the warning returned says so (empty when the photo's own profile was used).
// inverted: the values count down, 0 meaning full ink, as Adobe's programs write
// them (files with an Adobe APP14 marker).
QString convertCmykToSrgb(QImage &image, const QByteArray &profile, bool inverted);

// The generic press profile itself.
QByteArray genericCmykProfile();

} // namespace engine
