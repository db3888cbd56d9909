/*
 * Declares --effort and checks its value against the chosen output formats. effortProblem() reads
 * options->settings.formats, so that list must be filled first. It returns an empty string when
 * the option is absent or valid, and stores the effort only when valid.
 */
#include "effortoption.h"

#include "clitranslation.h"
#include "writeformats.h"

namespace {

// A scale whose highest is below its lowest marks a format without effort.
bool takesEffort(const engine::EffortScale &scale) {
    return scale.highest >= scale.lowest;
}

// The first format asked for whose range does not hold effort; none when all do.
const engine::WriteFormat *refusing(const QList<engine::OutputFormat> &formats, int effort) {
    for (engine::OutputFormat id : formats) {
        const engine::WriteFormat &format = engine::writeFormat(id);
        const engine::EffortScale scale = format.effortScale();
        // One number serves the whole list: by the ranges in the help, 8 for jxl,webp passes jxl
        // (1 to 9) and is refused by webp (0 to 6).
        if (takesEffort(scale) && (effort < scale.lowest || effort > scale.highest))
            return &format;
    }
    return nullptr;
}

bool anyTakesEffort(const QList<engine::OutputFormat> &formats) {
    for (engine::OutputFormat id : formats) {
        if (takesEffort(engine::writeFormat(id).effortScale()))
            return true;
    }
    return false;
}

} // namespace

void addEffortOption(QCommandLineParser &parser) {
    parser.addOption(
        {QStringLiteral("effort"),
         cli::tr("How hard the encoder works for a smaller file at the same quality, as "
                 "sharp's effort: 0 (fastest) to 6 for webp, libwebp's method (4); 0 to 9 "
                 "for avif, libaom's speed being 9 less it (3, speed 6); 1 to 9 for jxl, "
                 "libjxl's effort as cjxl's -e (7). jpeg takes none; with several formats "
                 "it applies to each that takes it."),
         QStringLiteral("n")});
}

QString effortProblem(const QCommandLineParser &parser, CliOptions *options) {
    if (!parser.isSet(QStringLiteral("effort")))
        return QString();
    if (!anyTakesEffort(options->settings.formats))
        return cli::tr("--effort needs --output-format webp, avif or jxl: jpeg takes no effort");
    bool ok = false;
    const int effort = parser.value(QStringLiteral("effort")).toInt(&ok);
    const engine::WriteFormat *format = ok ? refusing(options->settings.formats, effort) : nullptr;
    if (!ok || format) {
        // Text such as "abc" leaves format null. As -1 is below the ranges in the help, refusing()
        // then gives the first format that takes effort; the anyTakesEffort() check above ensures
        // there is one to dereference.
        const engine::WriteFormat &shown =
            format ? *format : *refusing(options->settings.formats, -1);
        const engine::EffortScale scale = shown.effortScale();
        return cli::tr("--effort must be a whole number from %1 to %2 for %3")
            .arg(scale.lowest)
            .arg(scale.highest)
            .arg(shown.keyword());
    }
    options->settings.effort = effort;
    return QString();
}
