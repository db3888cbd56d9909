#include "fileid.h"

#include <QDir>

#include <windows.h>

namespace engine {

namespace {

// Closes the handle when the lookup is done, whichever way it ends.
struct HandleCloser {
    HANDLE handle;
    ~HandleCloser() { CloseHandle(handle); }
};

} // namespace

// Volume serial number and file index: NTFS's counterpart of device and inode.
QString fileId(const QString &path) {
    const QString native = QDir::toNativeSeparators(path);
    // No access rights asked: reading the identity must work on files that
    // others hold open or that we may not read. Folders need backup semantics.
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(native.utf16()), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return QString();
    const HandleCloser closer{handle};
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info))
        return QString();
    const quint64 index = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return fileIdOf(info.dwVolumeSerialNumber, index);
}

} // namespace engine
