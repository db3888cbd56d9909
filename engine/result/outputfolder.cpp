/*
 * Compares the absolute folder of each photo with the first one's, as text; a single mismatch or
 * an empty list gives the home folder.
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

} // namespace engine
