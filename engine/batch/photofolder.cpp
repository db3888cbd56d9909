#include "photofolder.h"

#include "rawentries.h"
#include "readformats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace engine {

namespace {

bool isLinkedFolder(const QFileInfo &entry) {
    return entry.isDir() && (entry.isSymLink() || entry.isJunction());
}

bool decodes(const QByteArray &name) {
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

// Qt 6.8's listing also leaves out the name that follows one that does not
// decode: each such name the system has is added back.
void addMissed(const QString &folder, const QList<RawEntry> &raw, QFileInfoList *entries) {
    QSet<QString> listed;
    for (const QFileInfo &entry : std::as_const(*entries))
        listed.insert(entry.fileName());
    for (const RawEntry &entry : raw) {
        const QString name = QFile::decodeName(entry.name);
        if (decodes(entry.name) && !listed.contains(name))
            entries->append(QFileInfo(QDir(folder).filePath(name)));
    }
}

// Names in code-point order: the same on every machine, whatever its locale.
QFileInfoList sortedEntries(const QString &folder, const QList<RawEntry> &raw) {
    QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    addMissed(folder, raw, &entries);
    std::sort(entries.begin(), entries.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.fileName() < b.fileName(); });
    return entries;
}

// Named by a suffix this build reads: such a file is listed even when it cannot
// be read, so that it fails with its reason as it would when given by name.
bool looksLikePhoto(const QString &path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QList<const ReadFormat *> formats = readFormats();
    return std::any_of(formats.begin(), formats.end(), [&suffix](const ReadFormat *format) {
        return format->suffixes().contains(suffix);
    });
}

// The probe that tells a photo is kept when walked is given, also when it tells
// why the photo cannot be read; so are its bytes, read whole where they fit.
bool keptPhoto(const QString &path, WalkedPhotos *walked) {
    if (!walked)
        return readSourceHeader(path).problem.isEmpty() || looksLikePhoto(path);
    auto photo = std::make_shared<Photo>(path);
    photo->probeFile(walked->share);
    if (!photo->header().problem.isEmpty() && !looksLikePhoto(path))
        return false;
    walked->photos.insert(path, std::move(photo));
    return true;
}

// The names Qt's listing leaves out, as they do not decode (all of them inside
// a folder so named): their photos are listed by the name shown, U+FFFD in
// place of the bytes, and fail as names that cannot be opened.
void collectUndecodable(const QByteArray &folder, QList<RawEntry> entries, const QString &shown,
                        bool all, QStringList *photos, const StopCheck &stopped) {
    std::sort(entries.begin(), entries.end(),
              [](const RawEntry &a, const RawEntry &b) { return a.name < b.name; });
    for (const RawEntry &entry : entries) {
        if ((stopped && stopped()) || (!all && decodes(entry.name)))
            continue;
        const QString path = QDir(shown).filePath(QFile::decodeName(entry.name));
        if (entry.link || (entry.folder && entry.name.startsWith('.')))
            continue;
        if (entry.folder)
            collectUndecodable(folder + '/' + entry.name, rawEntries(folder + '/' + entry.name),
                               path, true, photos, stopped);
        else if (looksLikePhoto(path))
            photos->append(path);
    }
}

void collectPhotos(const QString &folder, QStringList *photos, const StopCheck &stopped,
                   WalkedPhotos *walked) {
    const QByteArray system = QFile::encodeName(QDir::cleanPath(folder));
    const QList<RawEntry> raw = rawEntries(system);
    for (const QFileInfo &entry : sortedEntries(folder, raw)) {
        if (stopped && stopped())
            return;
        const QString path = QDir(folder).filePath(entry.fileName());
        if (isLinkedFolder(entry) || (entry.isDir() && entry.isHidden()))
            continue;
        if (entry.isDir())
            collectPhotos(path, photos, stopped, walked);
        else if (entry.isFile() && keptPhoto(path, walked))
            photos->append(path);
    }
    collectUndecodable(system, raw, folder, false, photos, stopped);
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

QStringList photosInFolder(const QString &folder, WalkedPhotos *walked, const StopCheck &stopped) {
    QStringList photos;
    collectPhotos(folder, &photos, stopped, walked);
    return photos;
}

QStringList expandFolders(const QStringList &paths, const StopCheck &stopped,
                          WalkedPhotos *walked) {
    QStringList expanded;
    for (const QString &path : paths) {
        if (stopped && stopped())
            break;
        if (!path.isEmpty() && QFileInfo(path).isDir())
            expanded << photosInFolder(path, walked, stopped);
        else
            expanded << path;
    }
    return expanded;
}

} // namespace engine
