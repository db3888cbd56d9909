#pragma once

#include "writeformat.h"

#include <QList>
#include <QString>

namespace engine {

// The format results of id are written in; every OutputFormat has one.
const WriteFormat &writeFormat(OutputFormat id);

// The format --output-format names keyword ("jpeg", "webp", "avif", "jxl"); null for none.
const WriteFormat *writeFormatNamed(const QString &keyword);

// True when one of formats keeps transparency: a photo's decode then keeps it.
bool anyHoldsAlpha(const QList<OutputFormat> &formats);
// True when one of formats carries a photo's gain map: it is then made for the result.
bool anyHoldsGainMap(const QList<OutputFormat> &formats);

// The format's name as users know it: "JPEG", "WebP", "AVIF".
QString formatName(OutputFormat format);

// The extension its results get, without the dot: "jpg", "webp", "avif".
QString formatSuffix(OutputFormat format);

// Why this build or machine cannot write the format (no libwebp in the build, no
// AV1 encoder in libheif); empty when it can.
QString formatUnavailable(OutputFormat format);

} // namespace engine
