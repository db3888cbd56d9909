#pragma once

#include "batchsettings.h"

#include <QImage>
#include <QString>

namespace engine {

// The result a batch run with these settings would make of the photo at path,
// before it is encoded: decoded, planned and cut as the run does it. Null when
// the photo does not load or the result would be too large.
QImage resultPreview(const QString &path, const BatchSettings &settings);

} // namespace engine
