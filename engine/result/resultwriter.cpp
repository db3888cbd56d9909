/*
 * Encodes an image to JPEG in memory and, as a separate step, puts finished bytes on disk through
 * a QSaveFile, so the target changes only at commit(). The steps of the write run in order and the
 * first to fail ends it with a reason in words, found by looking at the folder beforehand or from
 * the file's own error.
 */
#include "resultwriter.h"

#include "translation.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace engine {

namespace {

WriteResult failure(const QString &reason) {
    return WriteResult{false, reason};
}

// Run before the file is opened, so that common obstacles get a plain reason; an empty string
// means none was found.
QString folderProblem(const QFileInfo &target) {
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists() || !folder.isDir())
        return tr("the folder does not exist");
    if (target.isDir())
        return tr("a folder has that name");
    if (!folder.isWritable())
        return tr("the folder is not writable");
    return QString();
}

QString saveProblem(const QSaveFile &file) {
    switch (file.error()) {
    case QFileDevice::ResourceError:
        return tr("the disk is full");
    case QFileDevice::PermissionsError:
        return tr("the folder is not writable");
    default:
        return tr("the file could not be written (%1)").arg(file.errorString());
    }
}

} // namespace

QByteArray encodeJpeg(const QImage &image, int quality) {
    if (image.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    // A write that fails midway may leave part of a JPEG in bytes, so they are dropped.
    if (!writer.write(image))
        return QByteArray();
    return bytes;
}

WriteResult writeResultFile(const QString &path, const QByteArray &bytes,
                            const QDateTime &modified) {
    const QString problem = folderProblem(QFileInfo(path));
    if (!problem.isEmpty())
        return failure(problem);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(saveProblem(file));
    if (file.write(bytes) != bytes.size()) {
        // Taken before cancelWriting(), which sets an error of its own.
        const QString reason = saveProblem(file);
        file.cancelWriting();
        return failure(reason);
    }
    // Set on the finished temporary file, which the rename keeps it on; flushed
    // first, or the last write would move it again.
    if (modified.isValid() &&
        !(file.flush() && file.setFileTime(modified, QFileDevice::FileModificationTime))) {
        file.cancelWriting();
        return failure(tr("the date could not be set (%1)").arg(file.errorString()));
    }
    // Buffered bytes may reach the disk only here, so a full disk can still show up at this step.
    if (!file.commit())
        return failure(saveProblem(file));
    return WriteResult{true, QString()};
}

} // namespace engine
