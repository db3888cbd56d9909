#pragma once

#include <QByteArray>

namespace engine {

// The colour space an ICC profile's header names ("RGB ", "GRAY", "CMYK", ...);
// empty for bytes too short to be a profile.
QByteArray iccSpace(const QByteArray &icc);

// True when the bytes hold a whole profile: a header and the size it gives.
bool iccComplete(const QByteArray &icc);

} // namespace engine
