/*
 * Puts results in a folder through descriptors, so the directory opened at the start stays the one
 * used whatever happens to its path. Each OutputFolder call turns its path into a relative one,
 * opens the parent folder with parentFolder() and then works on the bare last name with the *at
 * calls. put() writes and syncs a temporary file in that same parent, then place() checks for
 * sources and renames it. The helpers return an empty string for success and a translated reason
 * otherwise. The members share just the handle, which they read and leave unchanged.
 */
#include "outputfolder.h"

#include "fileid.h"
#include "sourceguard.h"
#include "translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// A descriptor, closed when it goes.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(Descriptor &&other) noexcept : fd(std::exchange(other.fd, -1)) {}
    // Swapping hands the old descriptor to the expiring right-hand side, whose destructor closes
    // it.
    Descriptor &operator=(Descriptor &&other) noexcept {
        std::swap(fd, other.fd);
        return *this;
    }
    int get() const { return fd; }

  private:
    int fd;
};

WriteResult failure(const QString &reason) {
    return WriteResult{false, reason};
}

QString writeProblem(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return engine::tr("the disk is full");
    case EACCES:
    case EPERM:
    case EROFS:
        return engine::tr("the folder is not writable");
    default:
        return engine::tr("the file could not be written (%1)").arg(qt_error_string(error));
    }
}

QString folderProblem(int error) {
    if (error == ENOENT || error == ENOTDIR)
        return engine::tr("the folder does not exist");
    return writeProblem(error);
}

QString cameMeanwhile() {
    return engine::tr("a file of that name came while the result was made");
}

// The folders named, one inside the other, reached from base; made on the way when asked.
Descriptor reach(int base, const QStringList &folders, bool make, int *error) {
    // Opening "." gives a descriptor of its own, so closing it on the way down leaves base open.
    // The error is meaningful only when the returned descriptor is negative.
    Descriptor current(::openat(base, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    *error = errno;
    for (const QString &folder : folders) {
        if (current.get() < 0)
            break;
        const QByteArray name = QFile::encodeName(folder);
        // A folder that exists already, perhaps just made by another thread, is fine. A plain file
        // of that name gets past here too, but then fails to open because of O_DIRECTORY.
        if (make && ::mkdirat(current.get(), name, 0777) != 0 && errno != EEXIST) {
            *error = errno;
            return Descriptor();
        }
        const int next = ::openat(current.get(), name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        *error = errno;
        // The parent is closed only now, after the child was opened from it; errno was saved first
        // because that close may change it.
        current = Descriptor(next);
    }
    return current;
}

// The folder holding the path's last part: reached from the folder opened when
// the path lies inside it (relative), else opened by its path now.
Descriptor parentFolder(int handle, const QString &relative, const QString &path, int *error) {
    if (relative.isEmpty()) {
        const QByteArray parent = QFile::encodeName(QFileInfo(path).absolutePath());
        Descriptor folder(::open(parent, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        *error = errno;
        return folder;
    }
    // For a/b/c.jpg the folders a and b are walked; for c.jpg the list is empty and reach()
    // returns a fresh descriptor of the opened folder itself.
    QStringList folders = relative.split(QLatin1Char('/'));
    folders.removeLast();
    return reach(handle, folders, false, error);
}

// Writes everything, then sets the time, since a later write would change it again, and syncs
// last. The descriptor stays open; closing it is the caller's part.
QString fill(int fd, const QByteArray &bytes, const QDateTime &modified) {
    qint64 done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked, so each round goes on from done. A signal's
        // interruption is retried, and a write of no bytes counts as a full disk rather than
        // looping forever.
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return writeProblem(wrote < 0 ? errno : ENOSPC);
        done += wrote;
    }
    if (modified.isValid()) {
        const qint64 ms = modified.toMSecsSinceEpoch();
        // Rounds down so that the nanoseconds are never negative, also before 1970: -1500 ms gives
        // -1 - 1 = -2 seconds and 500 ms, that is 500000000 ns.
        const qint64 seconds = ms / 1000 - (ms % 1000 < 0);
        const timespec times[2] = {{0, UTIME_OMIT},
                                   {time_t(seconds), long(ms - seconds * 1000) * 1000000}};
        if (::futimens(fd, times) != 0)
            return engine::tr("the date could not be set (%1)").arg(qt_error_string(errno));
    }
    // A file system that delays its writes tells of a full disk here.
    if (::fdatasync(fd) != 0 && errno != EINVAL)
        return writeProblem(errno);
    return QString();
}

// A new file of its own beside leaf, holding the bytes; temporary is its name once made.
QString writeTemporary(int folder, const QByteArray &leaf, const QByteArray &bytes,
                       const QDateTime &modified, QByteArray *temporary) {
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 64; ++attempt) {
        const QByteArray name =
            '.' + leaf + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // O_EXCL refuses a name that is taken, even by a link, so no existing file is written to.
        // A taken name gets another random ending, up to 64 tries; any other error ends the
        // attempt at once.
        fd = ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            *temporary = name;
        else if (errno != EEXIST)
            return writeProblem(errno);
    }
    if (fd < 0)
        return writeProblem(EEXIST);
    const Descriptor file(fd);
    struct stat replaced;
    if (::fstatat(folder, leaf, &replaced, 0) == 0 && S_ISREG(replaced.st_mode))
        ::fchmod(fd, replaced.st_mode & 07777); // a replaced file keeps its permissions
    return fill(fd, bytes, modified);
}

// What the name holds now, or the file a link there leads to, is a source.
bool leadsToSource(int folder, const QByteArray &leaf, const SourceGuard *sources) {
    if (!sources)
        return false;
    struct stat status;
    // The first pass looks at the entry itself, the second at what a link there points to; for a
    // plain file both see the same one.
    for (const int flags : {AT_SYMLINK_NOFOLLOW, 0}) {
        if (::fstatat(folder, leaf, &status, flags) == 0 &&
            sources->isSource(fileIdOf(status.st_dev, status.st_ino)))
            return true;
    }
    return false;
}

QString keepingPlace(int folder, const QByteArray &temporary, const QByteArray &leaf) {
    // The kernel checks for an existing name and renames in one step, so a file that appears at
    // the last moment is kept. EINVAL and ENOSYS mean this kind of rename is not available here.
    if (::renameat2(folder, temporary, folder, leaf, RENAME_NOREPLACE) == 0)
        return QString();
    if (errno == EEXIST)
        return cameMeanwhile();
    if (errno != EINVAL && errno != ENOSYS)
        return writeProblem(errno);
    // A file system without it: a hard link never replaces either.
    if (::linkat(folder, temporary, folder, leaf, 0) == 0) {
        ::unlinkat(folder, temporary, 0);
        return QString();
    }
    struct stat status;
    if (errno == EEXIST || ::fstatat(folder, leaf, &status, AT_SYMLINK_NOFOLLOW) == 0)
        return cameMeanwhile();
    return ::renameat(folder, temporary, folder, leaf) == 0 ? QString() : writeProblem(errno);
}

QString place(int folder, const QByteArray &temporary, const QByteArray &leaf, bool replace,
              const SourceGuard *sources) {
    // Asked after the bytes are written, just before the rename, because the name may have come to
    // hold a source while the result was being written. It applies with replace set or not.
    if (leadsToSource(folder, leaf, sources))
        return engine::tr("would replace a source");
    if (!replace)
        return keepingPlace(folder, temporary, leaf);
    return ::renameat(folder, temporary, folder, leaf) == 0 ? QString() : writeProblem(errno);
}

} // namespace

void OutputFolder::open() {
    handle = ::open(QFile::encodeName(root), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

void OutputFolder::close() {
    if (handle >= 0)
        ::close(int(handle));
}

bool OutputFolder::exists(const QString &file) const {
    int error = 0;
    // Without an opened folder relative stays empty, which makes parentFolder() go by the full
    // path and never use the handle of -1.
    const QString relative = handle >= 0 ? inside(file) : QString();
    const Descriptor folder = parentFolder(int(handle), relative, file, &error);
    struct stat status;
    return folder.get() >= 0 &&
           ::fstatat(folder.get(), QFile::encodeName(QFileInfo(file).fileName()), &status,
                     AT_SYMLINK_NOFOLLOW) == 0;
}

bool OutputFolder::holdsSource(const QString &file) const {
    int error = 0;
    const QString relative = handle >= 0 ? inside(file) : QString();
    const Descriptor folder = parentFolder(int(handle), relative, file, &error);
    return folder.get() >= 0 &&
           leadsToSource(folder.get(), QFile::encodeName(QFileInfo(file).fileName()), sources);
}

QString OutputFolder::makeFolder(const QString &folder) const {
    const QString relative = handle >= 0 ? inside(folder) : QString();
    int error = 0;
    // An empty relative path also stands for the root itself, so that one is made by its path.
    const bool made =
        relative.isEmpty()
            ? QDir().mkpath(folder)
            : reach(int(handle), relative.split(QLatin1Char('/')), true, &error).get() >= 0;
    return made ? QString() : engine::tr("the folder %1 cannot be made").arg(folder);
}

WriteResult OutputFolder::put(const QString &file, const QByteArray &bytes,
                              const QDateTime &modified, bool replace) const {
    int error = 0;
    const QString relative = handle >= 0 ? inside(file) : QString();
    const Descriptor folder = parentFolder(int(handle), relative, file, &error);
    if (folder.get() < 0)
        return failure(folderProblem(error));
    const QByteArray leaf = QFile::encodeName(QFileInfo(file).fileName());
    struct stat status;
    // Links are followed here, so a link to a folder is refused as well, before any temporary file
    // is made.
    if (::fstatat(folder.get(), leaf, &status, 0) == 0 && S_ISDIR(status.st_mode))
        return failure(engine::tr("a folder has that name"));
    QByteArray temporary;
    QString problem = writeTemporary(folder.get(), leaf, bytes, modified, &temporary);
    if (problem.isEmpty())
        problem = place(folder.get(), temporary, leaf, replace, sources);
    if (problem.isEmpty())
        return WriteResult{true, QString()};
    // On failure the temporary file may be complete, partial or never made; its name is empty only
    // in the last case.
    if (!temporary.isEmpty())
        ::unlinkat(folder.get(), temporary, 0);
    return failure(problem);
}

} // namespace engine
