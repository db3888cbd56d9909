#include "sourceopen.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

OpenFailure failureOf(int error) {
    return error == ENOENT || error == ENOTDIR ? OpenFailure::Missing : OpenFailure::Unreadable;
}

} // namespace

// Opened without blocking, so that a FIFO without a writer does not hold the
// thread for good; what the descriptor is, not the path, then decides.
OpenFailure openSourceFile(QFile &file) {
    countSourceOpen();
    const QByteArray native = QFile::encodeName(file.fileName());
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failureOf(errno);
    struct stat info;
    const bool statted = ::fstat(fd, &info) == 0;
    if (!statted || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return !statted                ? OpenFailure::Unreadable
               : S_ISDIR(info.st_mode) ? OpenFailure::Folder
                                       : OpenFailure::NotRegularFile;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return OpenFailure::Unreadable;
    }
    return OpenFailure::None;
}

} // namespace engine
