#include "scaledsource.h"

#include "jpegcheck.h"
#include "jpegdecoder.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

namespace engine {

namespace {

QString tr(const char *text) {
    return QCoreApplication::translate("ImageSource", text);
}

bool isJpeg(const uchar *data, qint64 size) {
    return size > 2 && data[0] == 0xFF && data[1] == 0xD8;
}

// Qt's reader, for what libjpeg is not asked to do here.
QImage readWithQt(const QString &path, const SourceHeader &header, const QSize &scaled) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The reader scales before it turns the image upright.
    reader.setScaledSize(header.transposed ? scaled.transposed() : scaled);
    return reader.read();
}

QImage readJpeg(const QString &path, const uchar *data, qint64 size, const SourceHeader &header,
                const QSize &scaled) {
    const QSize stored = header.transposed ? scaled.transposed() : scaled;
    QImage image = decodeJpegScaled(data, size, coveringEighths(header.storedSize, stored * 3));
    if (image.isNull())
        return readWithQt(path, header, scaled);
    if (image.size() != stored)
        image = image.scaled(stored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImageReader orientation(path);
    return applyTransformation(image, orientation.transformation());
}

} // namespace

SourceImage loadScaledSource(const QString &path, const SourceHeader &header, const QSize &scaled) {
    SourceImage source;
    source.fullSize = header.fullSize;
    source.problem = header.problem;
    if (!header.problem.isEmpty())
        return source;
    raiseAllocationLimit();
    QFile file(path);
    const qint64 size = file.open(QIODevice::ReadOnly) ? file.size() : 0;
    const uchar *data = size > 0 ? file.map(0, size) : nullptr;
    const bool jpeg = data && isJpeg(data, size);
    source.image =
        jpeg ? readJpeg(path, data, size, header, scaled) : readWithQt(path, header, scaled);
    const bool endsEarly = jpeg && jpegEndsEarly(data, size);
    source.damaged = endsEarly && !source.image.isNull();
    if (endsEarly)
        source.problem = tr("the file ends early");
    else if (source.image.isNull())
        source.problem = tr("not a readable JPEG");
    return source;
}

} // namespace engine
