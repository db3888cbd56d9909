/*
 * Keeps one shared object for each write format and finds it by id or by keyword. The helpers at
 * the end go through writeFormat and pass on the found format's answer.
 */
#include "writeformats.h"

#include "avifwriteformat.h"
#include "jpegwriteformat.h"
#include "jxlwriteformat.h"
#include "webpwriteformat.h"

#include <algorithm>

namespace engine {

namespace {

// The objects are built on the first call and last until the program ends, so callers may keep
// what the lookups return but never delete it.
const WriteFormat *const *allFormats() {
    static const JpegWriteFormat jpeg;
    static const WebpWriteFormat webp;
    static const AvifWriteFormat avif;
    static const JxlWriteFormat jxl;
    // The null ends the loops and must stay last; JPEG must stay first, as writeFormat falls back
    // to it.
    static const WriteFormat *const all[] = {&jpeg, &webp, &avif, &jxl, nullptr};
    return all;
}

} // namespace

const WriteFormat &writeFormat(OutputFormat id) {
    const WriteFormat *const *all = allFormats();
    for (const WriteFormat *const *format = all; *format; ++format) {
        if ((*format)->id() == id)
            return **format;
    }
    return *all[0];
}

// The comparison is case-sensitive: "WebP" does not find "webp".
const WriteFormat *writeFormatNamed(const QString &keyword) {
    for (const WriteFormat *const *format = allFormats(); *format; ++format) {
        if ((*format)->keyword() == keyword)
            return *format;
    }
    return nullptr;
}

// False for an empty list.
bool anyHoldsAlpha(const QList<OutputFormat> &formats) {
    return std::any_of(formats.begin(), formats.end(),
                       [](OutputFormat id) { return writeFormat(id).holdsAlpha(); });
}

bool anyHoldsGainMap(const QList<OutputFormat> &formats) {
    return std::any_of(formats.begin(), formats.end(),
                       [](OutputFormat id) { return writeFormat(id).holdsGainMap(); });
}

QString formatName(OutputFormat format) {
    return writeFormat(format).name();
}

QString formatSuffix(OutputFormat format) {
    return writeFormat(format).suffix();
}

QString formatUnavailable(OutputFormat format) {
    return writeFormat(format).unavailable();
}

} // namespace engine
