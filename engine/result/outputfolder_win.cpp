/*
 * Writes a result in full to a temporary file beside its target and then renames it into place.
 * put() checks the folder and the target, and putBeside() creates the file, has fill() write it
 * and placed() rename it through the same open handle. Between these steps a QString carries the
 * outcome: empty for success, otherwise the reason, which put() turns into a WriteResult. open()
 * and close() bracket a run by holding a handle on the folder.
 */
#include "outputfolder.h"

#include "fileid.h"
#include "sourceguard.h"
#include "translation.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <vector>

#include <windows.h>

namespace engine {

namespace {

// Closes the handle when the write is done, whichever way it ends.
struct HandleCloser {
    HANDLE handle;
    ~HandleCloser() { CloseHandle(handle); }
};

WriteResult failure(const QString &reason) {
    return WriteResult{false, reason};
}

// QString holds UTF-16 and wchar_t has 16 bits on Windows, so a cast is enough. The pointer lives
// only as long as text; a temporary passed within a call lasts until that call returns.
const wchar_t *wide(const QString &text) {
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

QString writeProblem(DWORD error) {
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return engine::tr("the disk is full");
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return engine::tr("the folder is not writable");
    default:
        return engine::tr("the file could not be written (%1)").arg(qt_error_string(int(error)));
    }
}

QString fill(HANDLE file, const QByteArray &bytes, const QDateTime &modified) {
    qint64 done = 0;
    while (done < bytes.size()) {
        DWORD wrote = 0;
        // WriteFile takes a 32-bit count, so large data goes in pieces: 2.5 GiB is written as 1, 1
        // and 0.5 GiB.
        const DWORD chunk = DWORD(qMin<qint64>(bytes.size() - done, 1 << 30));
        // A call that succeeds but writes nothing also ends the loop, which would otherwise never
        // finish.
        if (!WriteFile(file, bytes.constData() + done, chunk, &wrote, nullptr) || wrote == 0)
            return writeProblem(GetLastError());
        done += wrote;
    }
    if (modified.isValid()) {
        // FILETIME counts 100 ns from 1601.
        const quint64 ticks = quint64(modified.toMSecsSinceEpoch() + 11644473600000LL) * 10000;
        // The 64-bit count is split into low and high halves: the start of 1970 gives
        // 0x019DB1DED53E8000, so low 0xD53E8000 and high 0x019DB1DE.
        const FILETIME time{DWORD(ticks), DWORD(ticks >> 32)};
        // Set after the last write, since writing would change the modification time again.
        if (!SetFileTime(file, nullptr, nullptr, &time))
            return engine::tr("the date could not be set (%1)").arg(qt_error_string(int(GetLastError())));
    }
    return FlushFileBuffers(file) ? QString() : writeProblem(GetLastError());
}

// The finished file renamed to target, over a file there only when replace.
QString rename(HANDLE file, const QString &target, bool replace) {
    const QString native = QDir::toNativeSeparators(target);
    // FileName is a trailing array, so the name's bytes are added to the struct's size: 12
    // characters add 24.
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + size_t(native.size()) * sizeof(wchar_t));
    auto *info = reinterpret_cast<FILE_RENAME_INFO *>(buffer.data());
    info->ReplaceIfExists = replace;
    info->RootDirectory = nullptr;
    // Counted in bytes, not characters.
    info->FileNameLength = DWORD(native.size() * sizeof(wchar_t));
    memcpy(info->FileName, native.utf16(), info->FileNameLength);
    if (SetFileInformationByHandle(file, FileRenameInfo, info, DWORD(buffer.size())))
        return QString();
    // Read at once, before another call can overwrite the thread's last error.
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return engine::tr("a file of that name came while the result was made");
    return writeProblem(error);
}

// Checks the target's identity just before the rename, so a link to a source that appeared after
// earlier checks is still refused. Without an identity or a guard the rename goes ahead.
QString placed(HANDLE file, const QString &target, bool replace, const SourceGuard *sources) {
    const QString id = fileId(target);
    if (sources && !id.isEmpty() && sources->isSource(id))
        return engine::tr("would replace a source");
    return rename(file, target, replace);
}

// The bytes in a new file beside target, then put in its place.
QString putBeside(const QString &target, const QByteArray &bytes, const QDateTime &modified,
                  bool replace, const SourceGuard *sources) {
    const QFileInfo info(target);
    // The same folder keeps the rename within one volume. For C:/out/a.jpg and the random number
    // 1295 the name is C:/out/.a.jpg.zz.
    const QString temporary = info.absolutePath() + QLatin1String("/.") + info.fileName() +
                              QLatin1Char('.') +
                              QString::number(QRandomGenerator::global()->generate(), 36);
    // Renaming through the handle needs DELETE access, and CREATE_NEW fails rather than open a
    // file that already has this name.
    const HANDLE file =
        CreateFileW(wide(QDir::toNativeSeparators(temporary)), GENERIC_WRITE | DELETE, 0, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return writeProblem(GetLastError());
    QString problem;
    {
        // The inner scope closes the handle before DeleteFileW below, which could not delete a
        // file still open without sharing.
        const HandleCloser closer{file};
        problem = fill(file, bytes, modified);
        if (problem.isEmpty())
            problem = placed(file, target, replace, sources);
    }
    if (!problem.isEmpty())
        DeleteFileW(wide(QDir::toNativeSeparators(temporary)));
    return problem;
}

} // namespace

// Held without sharing deletion, the folder cannot be renamed or removed while
// the run writes into it, nor a folder above it: its path keeps naming it, and
// paths inside it are used as they are.
void OutputFolder::open() {
    // CreateFileW opens a directory only with FILE_FLAG_BACKUP_SEMANTICS.
    const HANDLE folder = CreateFileW(wide(QDir::toNativeSeparators(root)), FILE_LIST_DIRECTORY,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    handle = folder == INVALID_HANDLE_VALUE ? -1 : qintptr(folder);
}

void OutputFolder::close() {
    if (handle != -1)
        CloseHandle(HANDLE(handle));
}

bool OutputFolder::exists(const QString &file) const {
    const QFileInfo info(file);
    // exists() follows links, so a link whose target is gone is noticed only by isSymLink().
    return info.exists() || info.isSymLink();
}

bool OutputFolder::holdsSource(const QString &file) const {
    return sources && sources->namesSource(file);
}

QString OutputFolder::makeFolder(const QString &folder) const {
    return QDir().mkpath(folder) ? QString() : engine::tr("the folder %1 cannot be made").arg(folder);
}

WriteResult OutputFolder::put(const QString &file, const QByteArray &bytes,
                              const QDateTime &modified, bool replace) const {
    const QFileInfo target(file);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists() || !folder.isDir())
        return failure(engine::tr("the folder does not exist"));
    if (target.isDir())
        return failure(engine::tr("a folder has that name"));
    const QString problem = putBeside(file, bytes, modified, replace, sources);
    return problem.isEmpty() ? WriteResult{true, QString()} : failure(problem);
}

} // namespace engine
