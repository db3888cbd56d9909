/*
 * Tells which image formats are taken as sources, by format name or by file suffix, ignoring case
 * when it compares.
 */
#include "sourceformat.h"

#include "heifdecoder.h"

namespace engine {

bool isSourceFormat(const QByteArray &format) {
    static const QList<QByteArray> formats = {"jpeg", "jpg", "png", "webp", "tiff", "tif"};
    return formats.contains(format.toLower());
}

QStringList sourceSuffixes() {
    QStringList suffixes = {"jpg", "jpeg", "png", "webp", "tif", "tiff"};
    // Built afresh on each call, since the HEIF suffixes depend on what heifSupported() answers.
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
