#include "resultwriter.h"

#include "outputfolder.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace engine {

QByteArray encodeJpeg(const QImage &image, int quality) {
    if (image.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image))
        return QByteArray();
    return bytes;
}

WriteResult writeResultFile(const QString &path, const QByteArray &bytes,
                            const QDateTime &modified) {
    return OutputFolder(QFileInfo(path).absolutePath()).put(path, bytes, modified, true);
}

} // namespace engine
