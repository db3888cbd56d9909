/*
 * Gives an output format's name for messages, its file suffix, and the reason it cannot be written
 * here. Name and suffix come from one table through namesOf(), while availability is asked of the
 * WebP and AVIF encoders on each call.
 */
#include "outputformat.h"

#include "avifencoder.h"
#include "translation.h"
#include "webpencoder.h"

namespace engine {

namespace {

struct FormatNames {
    OutputFormat format;
    const char *name;   // as messages name it
    const char *suffix; // of the result's file
};

const FormatNames formatNames[] = {{OutputFormat::Jpeg, "JPEG", "jpg"},
                                   {OutputFormat::WebP, "WebP", "webp"},
                                   {OutputFormat::Avif, "AVIF", "avif"}};

const FormatNames &namesOf(OutputFormat format) {
    // Rows are matched by their format field, so the table need not follow the enum's numbering.
    for (const FormatNames &names : formatNames)
        if (names.format == format)
            return names;
    return formatNames[0];
}

} // namespace

QString formatName(OutputFormat format) {
    return QLatin1String(namesOf(format).name);
}

QString formatSuffix(OutputFormat format) {
    return QLatin1String(namesOf(format).suffix);
}

QString formatUnavailable(OutputFormat format) {
    // JPEG passes both tests and yields the empty string, as it depends on no optional encoder.
    if (format == OutputFormat::WebP && !webpSupported())
        return tr("this build writes no WebP (it was built without libwebp)");
    if (format == OutputFormat::Avif && !avifSupported())
        return tr("no AV1 encoder is available to libheif here, so no AVIF can be written");
    return QString();
}

} // namespace engine
