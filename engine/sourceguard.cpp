#include "sourceguard.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace engine {

namespace {

// Device and inode: the same for every hard link to one file. Empty where
// the platform gives no such identity or the file does not exist.
QString fileId(const QString &path) {
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return QStringLiteral("%1:%2").arg(status.st_dev).arg(status.st_ino);
#else
    Q_UNUSED(path);
#endif
    return QString();
}

} // namespace

SourceGuard::SourceGuard(const QStringList &sourcePaths) {
    for (const QString &path : sourcePaths) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (!canonical.isEmpty())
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
