#include "outputformat.h"

#include "avifencoder.h"
#include "translation.h"
#include "webpencoder.h"

namespace engine {

QString formatName(OutputFormat format) {
    switch (format) {
    case OutputFormat::WebP:
        return QStringLiteral("WebP");
    case OutputFormat::Avif:
        return QStringLiteral("AVIF");
    case OutputFormat::Jpeg:
        break;
    }
    return QStringLiteral("JPEG");
}

QString formatSuffix(OutputFormat format) {
    switch (format) {
    case OutputFormat::WebP:
        return QStringLiteral("webp");
    case OutputFormat::Avif:
        return QStringLiteral("avif");
    case OutputFormat::Jpeg:
        break;
    }
    return QStringLiteral("jpg");
}

QString formatUnavailable(OutputFormat format) {
    if (format == OutputFormat::WebP && !webpSupported())
        return tr("this build writes no WebP (it was built without libwebp)");
    if (format == OutputFormat::Avif && !avifSupported())
        return tr("no AV1 encoder is available to libheif here, so no AVIF can be written");
    return QString();
}

} // namespace engine
