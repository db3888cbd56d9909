#include "sourceguard.h"

#include "fileid.h"

#include <QFileInfo>

namespace engine {

SourceGuard::SourceGuard(const QStringList &sourcePaths) {
    for (const QString &path : sourcePaths) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (canonical.isEmpty())
            continue; // no file behind it: nothing a result could replace
        canonicalPaths.insert(canonical);
        const QString id = fileId(path);
        if (!id.isEmpty())
            fileIds.insert(id);
    }
}

bool SourceGuard::namesSource(const QString &outputPath) const {
    // A path with no file behind it cannot reach a source.
    const QString canonical = QFileInfo(outputPath).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    if (canonicalPaths.contains(canonical))
        return true;
    const QString id = fileId(outputPath);
    return !id.isEmpty() && fileIds.contains(id);
}

} // namespace engine
