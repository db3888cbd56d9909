#pragma once

#include "writeformat.h"

#include <QString>

namespace engine {

// The format results of id are written in; every OutputFormat has one.
const WriteFormat &writeFormat(OutputFormat id);

// The format --output-format names keyword ("jpeg", "webp", "avif", "jxl"); null for none.
const WriteFormat *writeFormatNamed(const QString &keyword);

} // namespace engine
