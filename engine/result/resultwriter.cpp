/*
 * Writes one result through an OutputFolder made for the path's own folder, replacing an existing
 * file.
 */
#include "resultwriter.h"

#include "outputfolder.h"

#include <QFileInfo>

namespace engine {

WriteResult writeResultFile(const QString &path, const QByteArray &bytes,
                            const QDateTime &modified) {
    return OutputFolder(QFileInfo(path).absolutePath()).put(path, bytes, modified, true);
}

} // namespace engine
