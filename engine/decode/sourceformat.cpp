#include "sourceformat.h"

#include "heifdecoder.h"

#include <QImageReader>

namespace engine {

bool isSourceFormat(const QByteArray &format) {
    static const QList<QByteArray> formats = {"jpeg", "jpg", "png", "webp", "tiff", "tif"};
    return formats.contains(format.toLower());
}

QStringList sourceSuffixes() {
    // A build may lack a plug-in (the Windows one has no WebP and no TIFF): only
    // what Qt reads here is offered.
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList suffixes;
    for (const char *suffix : {"jpg", "jpeg", "png", "webp", "tif", "tiff"}) {
        if (readable.contains(suffix))
            suffixes << QString::fromLatin1(suffix);
    }
    if (heifSupported())
        suffixes << "heic"
                 << "heif";
    return suffixes;
}

bool isJpegSuffix(const QString &suffix) {
    return suffix.compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QLatin1String("jpeg"), Qt::CaseInsensitive) == 0;
}

} // namespace engine
