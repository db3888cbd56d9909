#pragma once

#include "imagesource.h"
#include "photo.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace engine {

// True once a walk is to end early (a Cancel); what was found so far is returned.
using StopCheck = std::function<bool()>;

// True when the file's content is a photo the source list takes, whatever
// the file is called.
bool isPhotoFile(const QString &path);

// Every photo inside folder and its sub-folders, as paths that begin with
// folder. Sorted by path, one name after the other (a folder's photos come
// where its name falls), case-sensitively, so every run finds the same order.
// Hidden folders are skipped, and no symbolic link to a folder is followed,
// so a link loop cannot make the walk endless. A file named as a photo (a suffix
// a format here reads) is listed even when it cannot be read, and so is one whose
// name, or its folder's, does not decode (shown with U+FFFD): each then fails
// with its reason, as when given by name.
QStringList photosInFolder(const QString &folder, const StopCheck &stopped = {});

// The photos a walk found, by path, each with its probe and, where they fitted
// in the share given, its file's bytes: what the walk read is not read again.
struct WalkedPhotos {
    std::shared_ptr<KeptShare> share;
    QHash<QString, PhotoPtr> photos;
};

// The same, keeping each photo the walk probed in walked, for the adding or the batch.
QStringList photosInFolder(const QString &folder, WalkedPhotos *walked,
                           const StopCheck &stopped = {});

// The paths in their order, each folder replaced by its photos; other paths
// stay as they are. With walked, the photos found are kept there.
QStringList expandFolders(const QStringList &paths, const StopCheck &stopped = {},
                          WalkedPhotos *walked = nullptr);

} // namespace engine
