#pragma once

#include <QByteArray>

#include <cstdio>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

// Files made by their names' bytes, which need not decode: Qt neither lists nor
// removes such a file, so the test removes it itself.
namespace fixtures {

// Writes content at path, making its folder (one level) when inFolder.
inline bool writeRaw(const QByteArray &path, const QByteArray &content, bool inFolder) {
#ifndef Q_OS_WIN
    if (inFolder && ::mkdir(path.left(path.lastIndexOf('/')).constData(), 0700) != 0)
        return false;
#endif
    std::FILE *file = std::fopen(path.constData(), "wb");
    if (!file)
        return false;
    const bool written =
        std::fwrite(content.constData(), 1, size_t(content.size()), file) == size_t(content.size());
    return std::fclose(file) == 0 && written;
}

inline void removeRaw(const QByteArray &path, bool inFolder) {
    std::remove(path.constData());
#ifndef Q_OS_WIN
    if (inFolder)
        ::rmdir(path.left(path.lastIndexOf('/')).constData());
#endif
}

} // namespace fixtures
