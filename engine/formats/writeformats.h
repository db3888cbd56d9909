#pragma once

#include "writeformat.h"

#include <QList>
#include <QString>

namespace engine {

// The format results of id are written in; every OutputFormat has one.
const WriteFormat &writeFormat(OutputFormat id);

// The format --output-format names keyword ("jpeg", "webp", "avif"); null for none.
const WriteFormat *writeFormatNamed(const QString &keyword);

// True when one of formats keeps transparency: a photo's decode then keeps it.
bool anyHoldsAlpha(const QList<OutputFormat> &formats);

} // namespace engine
