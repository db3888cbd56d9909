#include "foldercase.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <optional>

namespace engine {

namespace {

// A file of our own, found again by its name in capitals or not; removed at once.
std::optional<bool> probe(const QString &folder) {
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral(".case-probe-XXXXXX")));
    if (!file.open())
        return std::nullopt;
    const QFileInfo made(file.fileName());
    return QFileInfo::exists(made.dir().filePath(made.fileName().toUpper()));
}

bool usualForPlatform() {
#if defined(Q_OS_WIN)
    return true;
#else
    return false;
#endif
}

} // namespace

QString FolderCase::key(const QString &path) {
    const QString folder = QFileInfo(path).absolutePath();
    auto known = ignoresCase.constFind(folder);
    if (known == ignoresCase.constEnd()) {
        const std::optional<bool> answer = probe(folder);
        if (!answer)
            return usualForPlatform() ? path.toCaseFolded() : path;
        known = ignoresCase.insert(folder, *answer);
    }
    return *known ? path.toCaseFolded() : path;
}

} // namespace engine
