/*
 * Builds the identity from stat's device and inode numbers; stat follows symbolic links, so a link
 * yields its target's identity.
 */
#include "fileid.h"

#include <QFile>

#include <sys/stat.h>

namespace engine {

QString fileId(const QString &path) {
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QString();
    return fileIdOf(status.st_dev, status.st_ino);
}

} // namespace engine
