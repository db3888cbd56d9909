#include "photofolder.h"

#include "imagesource.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace engine {

namespace {

bool isLinkedFolder(const QFileInfo &entry) {
    return entry.isDir() && (entry.isSymLink() || entry.isJunction());
}

// Names in code-point order: the same on every machine, whatever its locale.
QFileInfoList sortedEntries(const QString &folder) {
    QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    std::sort(entries.begin(), entries.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.fileName() < b.fileName(); });
    return entries;
}

void collectPhotos(const QString &folder, QStringList *photos) {
    for (const QFileInfo &entry : sortedEntries(folder)) {
        const QString path = QDir(folder).filePath(entry.fileName());
        if (isLinkedFolder(entry) || (entry.isDir() && entry.isHidden()))
            continue;
        if (entry.isDir())
            collectPhotos(path, photos);
        else if (entry.isFile() && isPhotoFile(path))
            photos->append(path);
    }
}

} // namespace

bool isPhotoFile(const QString &path) {
    return readSourceHeader(path).problem.isEmpty();
}

QStringList photosInFolder(const QString &folder) {
    QStringList photos;
    collectPhotos(folder, &photos);
    return photos;
}

QStringList expandFolders(const QStringList &paths) {
    QStringList expanded;
    for (const QString &path : paths) {
        if (!path.isEmpty() && QFileInfo(path).isDir())
            expanded << photosInFolder(path);
        else
            expanded << path;
    }
    return expanded;
}

} // namespace engine
