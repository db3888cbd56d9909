#include "scaledsource.h"

#include "jpegcheck.h"
#include "jpegdecoder.h"

#include <QFile>
#include <QImageReader>

namespace engine {

namespace {

bool isJpeg(const uchar *data, qint64 size) {
    return size > 2 && data[0] == 0xFF && data[1] == 0xD8;
}

// How many times the size to scale to the decode must cover. A small result
// takes the wider margin at little cost; for a large one it would add tens of
// megabytes per photo in flight, and twice already keeps it over 40 dB PSNR.
int margin(const QSize &scaled) {
    return qint64(scaled.width()) * scaled.height() <= 500'000 ? 3 : 2;
}

// Qt's reader, for what libjpeg is not asked to do here.
QImage readWithQt(const QString &path, const SourceHeader &header, const QSize &scaled) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The reader scales before it turns the image upright.
    reader.setScaledSize(header.transposed ? scaled.transposed() : scaled);
    return reader.read();
}

// The decoded JPEG, already turned upright and at exactly scaled.
QImage finishJpeg(const QString &path, QImage decoded, const SourceHeader &header,
                  const QSize &scaled) {
    const QSize stored = header.transposed ? scaled.transposed() : scaled;
    if (decoded.size() != stored)
        decoded = decoded.scaled(stored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImageReader orientation(path);
    return applyTransformation(decoded, orientation.transformation());
}

} // namespace

SourceImage loadScaledSource(const QString &path, const SourceHeader &header, const QSize &scaled) {
    SourceImage source;
    source.fullSize = header.fullSize;
    source.problem = header.problem;
    if (!header.problem.isEmpty())
        return source;
    raiseAllocationLimit();
    QImage decoded;
    bool jpeg = false, endsEarly = false;
    {
        QFile file(path);
        const qint64 size = file.open(QIODevice::ReadOnly) ? file.size() : 0;
        const uchar *data = size > 0 ? file.map(0, size) : nullptr;
        jpeg = data && isJpeg(data, size);
        const QSize stored = header.transposed ? scaled.transposed() : scaled;
        if (jpeg)
            decoded = decodeJpegScaled(data, size,
                                       coveringEighths(header.storedSize, stored * margin(stored)));
        endsEarly = jpeg && jpegEndsEarly(data, size);
    } // the file's pages leave memory before the scaling needs more
    source.image = decoded.isNull() ? readWithQt(path, header, scaled)
                                    : finishJpeg(path, decoded, header, scaled);
    noteDecodeOutcome(source, endsEarly);
    return source;
}

} // namespace engine
