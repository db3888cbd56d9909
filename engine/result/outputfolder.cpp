/*
 * Picks the default output folder and holds the part of OutputFolder that works on path text: root
 * is made absolute and clean before open() runs, and inside() measures paths against it.
 */
#include "outputfolder.h"

#include <QDir>
#include <QFileInfo>

namespace engine {

QString defaultOutputFolder(const QStringList &photos) {
    if (photos.isEmpty())
        return QDir::homePath();
    const QString first = QFileInfo(photos.first()).absolutePath();
    for (const QString &photo : photos) {
        if (QFileInfo(photo).absolutePath() != first)
            return QDir::homePath();
    }
    return first;
}

OutputFolder::OutputFolder(const QString &path, const SourceGuard *sources)
    : root(QDir::cleanPath(QFileInfo(path).absoluteFilePath())), sources(sources) {
    open();
}

OutputFolder::~OutputFolder() {
    close();
}

// With root /out, /out/a/b.jpg gives a/b.jpg; /out itself and /other/x, which comes out as
// ../other/x, give an empty string.
QString OutputFolder::inside(const QString &path) const {
    const QString clean =
        QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
    const QString relative = QDir(root).relativeFilePath(clean);
    if (relative.isEmpty() || relative == QLatin1String(".") || QDir::isAbsolutePath(relative) ||
        relative == QLatin1String("..") || relative.startsWith(QLatin1String("../")))
        return QString();
    return relative;
}

} // namespace engine
