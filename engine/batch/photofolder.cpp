/*
 * Finds photos among files and folders by reading each file's header, whatever its name. Both
 * forms of photosInFolder(), and expandFolders() through one of them, rely on the recursive walk
 * in collectPhotos(). All levels of a walk append to one list and share the optional stop check
 * and header table.
 */
#include "photofolder.h"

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
    // Capitals come before small letters: "B.jpg" sorts ahead of "a.jpg".
    std::sort(entries.begin(), entries.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.fileName() < b.fileName(); });
    return entries;
}

using Headers = QHash<QString, SourceHeader>;

// The header read to tell a photo is kept when headers is given.
bool keptPhoto(const QString &path, Headers *headers) {
    const SourceHeader header = readSourceHeader(path);
    if (!header.problem.isEmpty())
        return false;
    if (headers)
        headers->insert(path, header);
    return true;
}

void collectPhotos(const QString &folder, QStringList *photos, const StopCheck &stopped,
                   Headers *headers) {
    for (const QFileInfo &entry : sortedEntries(folder)) {
        // Asked before each entry, so once it stays true every level returns at its next entry,
        // and the photos already appended remain.
        if (stopped && stopped())
            return;
        const QString path = QDir(folder).filePath(entry.fileName());
        // Only entries are tested, not the folder the walk starts from: a linked or hidden folder
        // named by the caller is still walked.
        if (isLinkedFolder(entry) || (entry.isDir() && entry.isHidden()))
            continue;
        if (entry.isDir())
            collectPhotos(path, photos, stopped, headers);
        else if (entry.isFile() && keptPhoto(path, headers))
            photos->append(path);
    }
}

} // namespace

bool isPhotoFile(const QString &path) {
    return readSourceHeader(path).problem.isEmpty();
}

QStringList photosInFolder(const QString &folder, const StopCheck &stopped) {
    QStringList photos;
    collectPhotos(folder, &photos, stopped, nullptr);
    return photos;
}

QStringList photosInFolder(const QString &folder, QHash<QString, SourceHeader> *headers) {
    QStringList photos;
    collectPhotos(folder, &photos, {}, headers);
    return photos;
}

QStringList expandFolders(const QStringList &paths, const StopCheck &stopped) {
    QStringList expanded;
    for (const QString &path : paths) {
        // Paths after a stop are left out, plain files included.
        if (stopped && stopped())
            break;
        if (!path.isEmpty() && QFileInfo(path).isDir())
            expanded << photosInFolder(path, stopped);
        else
            expanded << path;
    }
    return expanded;
}

} // namespace engine
