#pragma once

#include <QByteArray>
#include <QImage>

namespace engine {

// Turns an image whose 4-byte pixels hold C, M, Y and K (in that byte order in
// memory) into sRGB RGB32, in place. The colours go through profile when it is a
// CMYK ICC profile; without one, through the plain formula (ink times ink), as
// most viewers show such files. inverted: the values count down, 0 meaning full
// ink, as Adobe's programs write them (files with an Adobe APP14 marker).
void convertCmykToSrgb(QImage &image, const QByteArray &profile, bool inverted);

} // namespace engine
