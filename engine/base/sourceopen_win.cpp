#include "sourceopen.h"

#include <QFileInfo>

#include <io.h>
#include <windows.h>

namespace engine {

namespace {

OpenFailure failureOf(const QFileInfo &info) {
    if (!info.exists())
        return OpenFailure::Missing;
    return info.isDir() ? OpenFailure::Folder : OpenFailure::Unreadable;
}

} // namespace

// A pipe, the console or a device opens without waiting here, but is not read:
// only a file on disk is a source.
OpenFailure openSourceFile(QFile &file) {
    countSourceOpen();
    if (!file.open(QIODevice::ReadOnly))
        return failureOf(QFileInfo(file.fileName()));
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK) {
        file.close();
        return OpenFailure::NotRegularFile;
    }
    return OpenFailure::None;
}

} // namespace engine
