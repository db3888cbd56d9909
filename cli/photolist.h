#pragma once

#include "photofolder.h"

#include <QList>
#include <QString>
#include <QStringList>

// The photos a run of resizer-cli is given: the paths of a list file, and the
// photos of the folders given, each with the folder it was found in.

// Appends the paths of the list file at path ("-": standard input) to photos, as
// the window reads its list files; false when it cannot be read.
bool readList(const QString &path, QStringList *photos);

// A photo to resize, and the folder given that it was found in (empty when
// the photo itself was given).
struct Found {
    QString photo;
    QString root;
};

// Folders given are replaced by their photos (only with recursive, else the
// reason); walked keeps what the walk learnt of them.
QString findPhotos(const QStringList &given, bool recursive, QList<Found> *found,
                   engine::WalkedPhotos *walked);

// The folder a photo's result goes in: a photo found in a folder keeps its place
// under that folder, or under directory when one is given; empty for one given
// itself.
QString outputFolder(const Found &found, const QString &directory);
