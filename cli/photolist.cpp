#include "photolist.h"

#include "clitranslation.h"
#include "consoledevice.h"
#include "listfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

// The window's list-file rule; blank lines carry no photo.
bool readList(const QString &path, QStringList *photos) {
    QFile file(path);
    const bool open = path == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                 : file.open(QIODevice::ReadOnly);
    if (!open)
        return false;
    const QStringList paths = engine::readPathList(&file);
    if (file.error() != QFileDevice::NoError)
        return false;
    for (const QString &photo : paths) {
        if (!photo.isEmpty())
            photos->append(photo);
    }
    return true;
}

// Folders given are replaced by their photos. As in the window, a path given
// again, or found again, is the same photo (compared as written) and is taken
// once, where it first came.
QString findPhotos(const QStringList &given, bool recursive, QList<Found> *found,
                   engine::WalkedPhotos *walked) {
    QSet<QString> seen;
    for (const QString &path : given) {
        const bool folder = QFileInfo(path).isDir();
        if (folder && !recursive)
            return cli::tr("%1 is a folder; -r takes the photos inside folders")
                .arg(ConsoleDevice::printedName(path));
        const QStringList photos =
            folder ? engine::photosInFolder(path, walked) : QStringList{path};
        for (const QString &photo : photos) {
            if (!seen.contains(photo))
                found->append({photo, folder ? path : QString()});
            seen.insert(photo);
        }
    }
    return QString();
}

// A photo found in a folder keeps its place under that folder, or under --dir.
QString outputFolder(const Found &found, const QString &directory) {
    if (found.root.isEmpty())
        return QString();
    // Both absolute: a relative path is taken as relative to the folder already.
    const QDir root(QFileInfo(found.root).absoluteFilePath());
    const QString place = root.relativeFilePath(QFileInfo(found.photo).absolutePath());
    return QDir::cleanPath((directory.isEmpty() ? found.root : directory) + '/' + place);
}
