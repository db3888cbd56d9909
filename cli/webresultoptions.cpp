/*
 * Declares three options on the parser and turns their values into CliOptions; a check returns a
 * translated message for bad usage and an empty string when all is well. webProblem takes the
 * manifest, then the padding, then the density, and stops at the first problem, so options can be
 * partly filled when it fails. The padding checks read the formats and the cut method from
 * options, so both must be set before webProblem runs. manifestTargetProblem comes later, as it
 * needs the photo list and the manifest name stored by webProblem.
 */
#include "webresultoptions.h"

#include "clitranslation.h"
#include "consoledevice.h"
#include "manifest.h"
#include "sourceguard.h"

namespace {

// Padding fills a box: a size from the photo, a cut or a stretch leaves none.
QString padUseProblem(const QCommandLineParser &parser, const CliOptions &options) {
    // These names must be declared on the parser too: for an unknown option isSet only warns and
    // answers false, and the clash would pass.
    const char *const others[] = {"scale", "long-edge", "no-keep-aspect"};
    for (const char *other : others) {
        if (parser.isSet(QLatin1String(other)))
            return cli::tr("--pad and --%1 exclude each other").arg(QLatin1String(other));
    }
    if (options.settings.cutMethod != engine::CutMethod::Without)
        return cli::tr("--pad needs --cut Without: the photo is fitted inside the box");
    return QString();
}

QString padProblem(const QCommandLineParser &parser, CliOptions *options) {
    if (!parser.isSet(QStringLiteral("pad")))
        return QString();
    const QString name = parser.value(QStringLiteral("pad"));
    // An empty value gives an invalid colour as well, so it ends in the message below.
    const QColor color(name);
    if (!color.isValid())
        return cli::tr("--pad must be a colour such as white or #rrggbb, or transparent");
    // Half transparency would only blend the margins differently in every viewer.
    if (color.alpha() != 0 && color.alpha() != 255)
        return cli::tr("--pad must be an opaque colour or transparent");
    // One JPEG among several formats is enough to refuse: webp and JPEG together fail, webp alone
    // passes.
    if (color.alpha() == 0 && options->settings.formats.contains(engine::OutputFormat::Jpeg))
        return cli::tr("--pad transparent needs --output-format webp, avif or jxl: JPEG has "
                       "no transparency");
    // Any colour with alpha 0 becomes the same transparent black: #00ff0000 leaves no hidden red
    // in the margins.
    options->settings.pad = color.alpha() == 0 ? QColor(Qt::transparent) : color;
    return padUseProblem(parser, *options);
}

QString densityProblem(const QCommandLineParser &parser, CliOptions *options) {
    if (!parser.isSet(QStringLiteral("density")))
        return QString();
    bool ok = false;
    // toInt takes whole numbers only: 300 passes, while 300.5 and 300dpi clear ok.
    const int dpi = parser.value(QStringLiteral("density")).toInt(&ok);
    // JFIF keeps the density in 16 bits.
    if (!ok || dpi < 1 || dpi > 65535)
        return cli::tr("--density must be a whole number of dots per inch from 1 to 65535");
    options->settings.density = dpi;
    return QString();
}

} // namespace

void addWebOptions(QCommandLineParser &parser) {
    parser.addOptions({
        {QStringLiteral("manifest"),
         cli::tr("Write what became of every photo as JSON to this file (- for standard "
                 "output), in list order: its source and each result's path, width, "
                 "height, format, bytes and warnings (a damaged photo, metadata left "
                 "out), or why it failed; existing results left alone are listed as "
                 "kept. A file is written whole or not at all; a FIFO, a terminal or a "
                 "device takes it as a stream. Its folder must be writable."),
         QStringLiteral("file")},
        {QStringLiteral("pad"),
         cli::tr("Make each result exactly --width x --height: the photo is fitted inside "
                 "and centred on this colour (white, #rrggbb, any name Qt knows). "
                 "transparent leaves the margins transparent, for webp, avif and jxl only. "
                 "Not with --scale, --long-edge, --no-keep-aspect or a --cut other than "
                 "Without."),
         QStringLiteral("color")},
        {QStringLiteral("density"),
         cli::tr("Record this resolution in every result, in dots per inch: the JFIF "
                 "density and EXIF XResolution, YResolution and ResolutionUnit in JPEG, "
                 "EXIF in webp, avif and jxl. The pixels are the same."),
         QStringLiteral("dpi")},
    });
}

QString webProblem(const QCommandLineParser &parser, CliOptions *options) {
    // Without the option value() is empty too, so isSet below tells a missing option from one
    // given an empty name.
    options->manifest = parser.value(QStringLiteral("manifest"));
    if (parser.isSet(QStringLiteral("manifest")) && options->manifest.isEmpty())
        return cli::tr("--manifest needs a file name, or - for standard output");
    // Found out before the results are written, not after.
    const QString place =
        options->manifest.isEmpty() ? QString() : manifestPlaceProblem(options->manifest);
    if (!place.isEmpty())
        return place;
    const QString problem = padProblem(parser, options);
    return problem.isEmpty() ? densityProblem(parser, options) : problem;
}

QString manifestTargetProblem(const QCommandLineParser &parser, const CliOptions &options) {
    if (options.manifest.isEmpty() || options.manifest == QLatin1String("-"))
        return QString();
    // Everything the run reads from disk: the photos and each -f list, except -, which names no
    // file.
    QStringList read = options.photos;
    for (const QString &list : parser.values(QStringLiteral("f")))
        if (list != QLatin1String("-"))
            read << list;
    // With -f list.txt, --manifest list.txt is refused here.
    if (!engine::SourceGuard(read).namesSource(options.manifest))
        return QString();
    return cli::tr("the manifest %1 would replace a photo or list file that this run reads")
        .arg(ConsoleDevice::printedName(options.manifest));
}
