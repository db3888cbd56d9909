#pragma once

#include "batchsettings.h"
#include "photoprobe.h"

#include <QImage>
#include <QString>

namespace engine {

// The result a batch run with these settings would make of the photo at path,
// before it is encoded: decoded, planned and cut as the run does it. Null when
// the photo does not load or the result would be too large. The photo's probe
// is used while the file is as it was probed (a row's); else it is probed here.
QImage resultPreview(const QString &path, const BatchSettings &settings,
                     const PhotoProbe &probe = PhotoProbe());

} // namespace engine
