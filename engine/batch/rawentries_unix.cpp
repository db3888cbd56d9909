#include "rawentries.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstring>

namespace engine {

namespace {

// The kind from the listing itself where the file system gives it, so that
// a walk looks at each name once.
RawEntry entryOf(const QByteArray &folder, const dirent &found) {
    RawEntry entry;
    entry.name = QByteArray(found.d_name);
    if (found.d_type == DT_DIR || found.d_type == DT_REG) {
        entry.folder = found.d_type == DT_DIR;
        return entry;
    }
    const QByteArray path = folder + '/' + entry.name;
    struct stat own, target;
    if (lstat(path.constData(), &own) != 0)
        return entry;
    entry.folder = S_ISDIR(own.st_mode);
    entry.link =
        S_ISLNK(own.st_mode) && stat(path.constData(), &target) == 0 && S_ISDIR(target.st_mode);
    return entry;
}

} // namespace

QList<RawEntry> rawEntries(const QByteArray &folder) {
    QList<RawEntry> entries;
    DIR *dir = opendir(folder.constData());
    if (!dir)
        return entries;
    while (const dirent *found = readdir(dir)) {
        if (std::strcmp(found->d_name, ".") != 0 && std::strcmp(found->d_name, "..") != 0)
            entries << entryOf(folder, *found);
    }
    closedir(dir);
    return entries;
}

} // namespace engine
