#include "startlist.h"

#include "listfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// A list file named by a user (-f ~/notes.txt) must survive being read;
// only the launcher's own temporary files are consumed.
bool isDisposableHandOff(const QString &path) {
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return false;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return !folder.isEmpty() && folder == QDir(QDir::tempPath()).canonicalPath();
}
} // namespace

QStringList startList(const QStringList &arguments) {
    if (arguments.size() >= 3 && arguments.at(1) == QLatin1String("-f"))
        return readHandOffList(arguments.at(2));
    return arguments.mid(1);
}

QStringList readHandOffList(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList paths = engine::readPathList(&file);
    file.close();
    if (isDisposableHandOff(path))
        QFile::remove(path);
    return paths;
}
