/*
 * Turns the command line into one CliOptions. parseCliOptions declares the options, answers
 * requests for help or the version, then runs a chain of checks that share that CliOptions. Each
 * check in the chain returns an empty string or the sentence that tells the user what is wrong,
 * and the first such sentence ends the run as BadUsage. Checks of the options alone come first;
 * photosProblem, which reads list files and searches folders, comes late, and the checks after it
 * can count on the photo list. An option left out mostly leaves its field as cliSettings() set it.
 */
#include "clioptions.h"

#include "bytesize.h"
#include "clitranslation.h"
#include "consoledevice.h"
#include "effortoption.h"
#include "keptshare.h"
#include "memorybudget.h"
#include "outputfolder.h"
#include "photolist.h"
#include "resultlistoptions.h"
#include "sizeruleoptions.h"
#include "webresultoptions.h"
#include "writeformats.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

// --cut's values: the window's names, as users know them, taken in any case.
struct CutName {
    const char *name;
    engine::CutMethod method;
};
// readCutMethod() searches this table, but the help text of --cut and the error in
// choicesProblem() spell the same names out by hand, so a new entry means changing all three.
const CutName cutNames[] = {
    {"Without", engine::CutMethod::Without}, {"Begin", engine::CutMethod::Begin},
    {"Middle", engine::CutMethod::Middle},   {"End", engine::CutMethod::End},
    {"Random", engine::CutMethod::Random},   {"Smart", engine::CutMethod::Smart}};

// Writes *method only on a match, so an unknown or empty value returns false and leaves the
// caller's setting as it was.
bool readCutMethod(const QString &value, engine::CutMethod *method) {
    for (const CutName &cut : cutNames) {
        if (value.compare(QLatin1String(cut.name), Qt::CaseInsensitive) == 0) {
            *method = cut.method;
            return true;
        }
    }
    return false;
}

// The second group of options, called from addOptions(); the help lists options in the order they
// are added. An option declared with a value name, such as size, takes a value, and one without is
// a plain switch. resultProblem() asks for these by the same strings, and a name spelled
// differently there would just read as not set.
void addResultOptions(QCommandLineParser &parser) {
    parser.addOptions({
        {QStringLiteral("shrink-only"),
         cli::tr("Never scale a photo up: one that fits inside the target size keeps its "
                 "own size; one larger on either side is resized as usual, its scale "
                 "capped at 1. With several sizes it applies to each. Two sizes that "
                 "then come to one result of the same name (--scale or --long-edge "
                 "sizes the photo already fits) are written once, and the manifest "
                 "names that file for each size; box sizes keep their own names.")},
        {QStringLiteral("max-size"),
         cli::tr("Each result, metadata included, at most this size: 250k, 1.5M or bytes "
                 "(k or kB = 1000, M or MB = 1000000, KiB = 1024, MiB = 1048576; any "
                 "case). Written at the highest quality up to --quality that fits; "
                 "a result that does not fit even at quality 1 is not written. With several "
                 "sizes or formats it applies to each result."),
         QStringLiteral("size")},
        {QStringLiteral("keep-date"), cli::tr("Give each result its photo's modification time.")},
        {QStringLiteral("strip-location"),
         cli::tr("Carry the metadata without where the photo was taken (GPS tags and place "
                 "names). Results keep the position by default.")},
        {QStringLiteral("output-format"),
         cli::tr("jpeg, webp, avif or jxl: the format results are written in (jpeg), "
                 "named .webp, .avif or .jxl in place of the source's extension. "
                 "--quality is then the encoder's own quality, the same number: libwebp's "
                 "(lossy, default preset) for webp, libheif's AV1 quality for avif, "
                 "4:2:0 below 90 and 4:4:4 from it, and for jxl libjxl's distance as "
                 "cjxl maps its quality (100: lossless). EXIF, XMP and the colour profile "
                 "are carried; IPTC is not, none of these formats has a place for it. "
                 "avif needs libheif with an AV1 encoder, jxl libjxl. A list such as "
                 "webp,jpeg writes every size in each format, scaled once."),
         QStringLiteral("format")},
    });
}

// The defaults named in these texts are words for the reader only: the options declared here give
// the parser no default value, so value() is empty when one is left out. The real defaults come
// from cliSettings() and the checks, and a change there, say to the 150 of the box, has to be
// repeated here.
void addOptions(QCommandLineParser &parser) {
    parser.setApplicationDescription(
        cli::tr("Writes a resized copy of every JPEG photo given, as the resizer window "
                "does, without a window. Choices such as Middle, all, lanczos or webp are "
                "taken in any case."));
    // Because parseCliOptions() uses parse() and not process(), the help and version options print
    // nothing by themselves; they are only looked up with isSet().
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {{QStringLiteral("W"), QStringLiteral("width")},
         cli::tr("Target width, 1 to 32000 (150). A list such as 800,400 makes a result "
                 "of each size from one decode, paired by position with --height's."),
         QStringLiteral("px")},
        {{QStringLiteral("H"), QStringLiteral("height")},
         cli::tr("Target height, 1 to 32000 (150), or a list as long as --width's."),
         QStringLiteral("px")},
        {QStringLiteral("keep-aspect"), cli::tr("Keep the aspect ratio (the default).")},
        {QStringLiteral("no-keep-aspect"),
         cli::tr("Stretch to the target size when --cut is Without.")},
        {QStringLiteral("cut"),
         cli::tr("Without, Begin, Middle, End, Random or Smart (Without). Smart keeps the "
                 "part that draws the eye: edges, colour and skin, rather than plain or "
                 "blurred background."),
         QStringLiteral("method")},
        {{QStringLiteral("q"), QStringLiteral("quality")},
         cli::tr("JPEG quality, 1 to 100 (75)."),
         QStringLiteral("n")},
        {{QStringLiteral("d"), QStringLiteral("dir")},
         cli::tr("Output folder (the photos' common folder, else home)."),
         QStringLiteral("folder")},
        {QStringLiteral("format"),
         cli::tr("Name template (%filename%_%width%x%height%). Placeholders: %filename%, "
                 "%width%, %height%, %date%, %time%, %count%, %hash%. The source's "
                 ".jpg or .jpeg extension follows; any other is replaced by .jpg (by "
                 ".webp, .avif or .jxl with --output-format)."),
         QStringLiteral("template")},
        {QStringLiteral("overwrite"),
         cli::tr("ask, all or none: what to do with existing results. The default is ask "
                 "when standard input is a terminal, else none; every result kept is "
                 "named on standard error."),
         QStringLiteral("answer")},
        {QStringLiteral("f"),
         cli::tr("Read the photos from a list file, one path a line; - reads standard "
                 "input."),
         QStringLiteral("list")},
        {{QStringLiteral("j"), QStringLiteral("jobs")},
         cli::tr("Photos worked on at once (one per core)."),
         QStringLiteral("n")},
        {QStringLiteral("strip-metadata"),
         cli::tr("Do not carry EXIF, IPTC, XMP and the colour profile over.")},
        {{QStringLiteral("r"), QStringLiteral("recursive")},
         cli::tr("Take folders too: every photo inside and in its sub-folders, sorted by "
                 "path, leaving out hidden folders and links to folders. Each result keeps "
                 "its photo's place under the output folder, the folder itself without "
                 "--dir, so results land beside their photos.")},
        {QStringLiteral("full-decode"),
         cli::tr("Decode every photo whole (slower; for comparisons).")},
        {QStringLiteral("filter"),
         cli::tr("lanczos or smooth: how the pixels are scaled and written. The default "
                 "is lanczos, a Lanczos-3 filter: as sharp as the best resizers, without "
                 "aliasing; from quality 90 up its JPEG keeps the colour at full "
                 "resolution (4:4:4), below it halves it (4:2:0). smooth is the window's "
                 "smooth scaling and JPEG writer, the same "
                 "pixels as the window makes."),
         QStringLiteral("name")},
    });
    // Every group must be declared before parse() runs, since parse() fails on an option it does
    // not know.
    addResultOptions(parser);
    addEffortOption(parser);
    addSizeRuleOptions(parser);
    addWebOptions(parser);
    // This only shapes the help text. The parser does not insist on a photo being given;
    // photosProblem() does that.
    parser.addPositionalArgument(QStringLiteral("photos"),
                                 cli::tr("The JPEG photos to resize, or folders with -r."),
                                 QStringLiteral("[photos...]"));
}

// The usage line names the program as it was started (a build path, say);
// the program's own name reads better.
QString namedUsage(QString help) {
    const QString started = QCoreApplication::arguments().value(0);
    // Searching for an empty string would match at position 0 and put the program's name in front
    // of the whole help, so an empty start name counts as not found.
    const int at = started.isEmpty() ? -1 : help.indexOf(started);
    // Only a match before the first line break, in the usage line, is replaced. Started as
    // ./build/resizer-cli, "Usage: ./build/resizer-cli [options]" matches at 7 and is shortened; a
    // match further down belongs to an option's description and stays.
    if (at >= 0 && at < help.indexOf(QLatin1Char('\n')))
        help.replace(at, started.size(), QCoreApplication::applicationName());
    return help;
}

// Starts from a fresh CliOptions, so nothing the checks had already filled in goes out with the
// error.
CliOptions bad(const QString &why) {
    CliOptions options;
    options.request = CliOptions::BadUsage;
    options.message = why;
    return options;
}

// A whole number from min to max, or false.
bool readNumber(const QCommandLineParser &parser, const QString &name, int min, int max,
                int *value) {
    // An option left out is no error: *value keeps the default it came with.
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    // toInt() takes the whole text or nothing, so "80%", "7.5", an empty value and a number too
    // large for an int all clear ok.
    const int number = parser.value(name).toInt(&ok);
    if (!ok || number < min || number > max)
        return false;
    *value = number;
    return true;
}

QString numbersProblem(const QCommandLineParser &parser, CliOptions *options) {
    const QString sides = sideListProblem(parser, options);
    if (!sides.isEmpty())
        return sides;
    if (!readNumber(parser, QStringLiteral("quality"), 1, 100, &options->settings.quality))
        return cli::tr("--quality must be a whole number from 1 to 100");
    // Without --jobs the field stays 0, which the range refuses from a user, so 0 can only mean
    // that no number was given.
    if (!readNumber(parser, QStringLiteral("jobs"), 1, 256, &options->jobs))
        return cli::tr("--jobs must be a whole number from 1 to 256");
    return QString();
}

// With a list on standard input nobody is left there to answer a question.
bool canAsk(const QCommandLineParser &parser, bool stdinIsTerminal) {
    // -f may be given more than once, and value() would return just the last one; a single list
    // read from standard input is enough to rule out asking.
    const QStringList lists = parser.values(QStringLiteral("f"));
    return stdinIsTerminal && !lists.contains(QStringLiteral("-")) &&
           !lists.contains(QStringLiteral("/dev/stdin"));
}

// The answers all and none work anywhere, while ask needs someone to answer. With "-f -" typed at
// a terminal, askable is false: no --overwrite gives None, and --overwrite ask is refused, not
// quietly changed to None.
QString overwriteProblem(const QCommandLineParser &parser, bool stdinIsTerminal,
                         CliOptions *options) {
    const bool askable = canAsk(parser, stdinIsTerminal);
    const QString answer = parser.value(QStringLiteral("overwrite")).toLower();
    if (answer.isEmpty())
        options->overwrite = askable ? CliOptions::Ask : CliOptions::None;
    else if (answer == QLatin1String("all"))
        options->overwrite = CliOptions::All;
    else if (answer == QLatin1String("none"))
        options->overwrite = CliOptions::None;
    else if (answer != QLatin1String("ask"))
        return cli::tr("--overwrite must be ask, all or none");
    else if (!askable)
        return cli::tr("--overwrite ask needs a terminal on standard input");
    else
        options->overwrite = CliOptions::Ask;
    return QString();
}

// Lanczos is never assigned here because cliSettings() has set it already. The isSet() test tells
// an absent option, which is fine, from one given an empty value, which is refused.
QString filterProblem(const QCommandLineParser &parser, CliOptions *options) {
    const QString filter = parser.value(QStringLiteral("filter")).toLower();
    if (filter == QLatin1String("smooth"))
        options->settings.filter = engine::ResizeFilter::Smooth;
    else if (parser.isSet(QStringLiteral("filter")) && filter != QLatin1String("lanczos"))
        return cli::tr("--filter must be lanczos or smooth");
    return QString();
}

// Gathers the settings that are a switch or a choice from a fixed set. --keep-aspect is read only
// to catch the contradiction; the setting itself follows from --no-keep-aspect being absent.
QString choicesProblem(const QCommandLineParser &parser, CliOptions *options) {
    if (parser.isSet(QStringLiteral("keep-aspect")) &&
        parser.isSet(QStringLiteral("no-keep-aspect")))
        return cli::tr("--keep-aspect and --no-keep-aspect exclude each other");
    options->settings.keepAspect = !parser.isSet(QStringLiteral("no-keep-aspect"));
    // The isSet() test has to come first: without it, an absent --cut would be looked up as an
    // empty name and refused.
    if (parser.isSet(QStringLiteral("cut")) &&
        !readCutMethod(parser.value(QStringLiteral("cut")), &options->settings.cutMethod))
        return cli::tr("--cut must be one of Without, Begin, Middle, End, Random, Smart");
    if (parser.isSet(QStringLiteral("format")))
        options->settings.nameTemplate = parser.value(QStringLiteral("format"));
    options->settings.keepMetadata = !parser.isSet(QStringLiteral("strip-metadata"));
    options->fullDecode = parser.isSet(QStringLiteral("full-decode"));
    return filterProblem(parser, options);
}

QString resultProblem(const QCommandLineParser &parser, CliOptions *options) {
    // The list starts with the one default format, so it has an entry even if formatListProblem()
    // leaves it alone, as CliOptions promises.
    options->settings.formats = {options->settings.format};
    const QString problem = formatListProblem(parser, options);
    if (!problem.isEmpty())
        return problem;
    options->settings.shrinkOnly = parser.isSet(QStringLiteral("shrink-only"));
    options->settings.keepDate = parser.isSet(QStringLiteral("keep-date"));
    options->settings.stripLocation = parser.isSet(QStringLiteral("strip-location"));
    if (!parser.isSet(QStringLiteral("max-size")))
        return QString();
    // parseByteSize() gives 0 both for text it cannot read and for no bytes, so one test refuses
    // both. "250k" becomes 250000 and "1.5M" 1500000, while "1.5", a fraction of a byte, and
    // "12gb", an unknown unit, come back as 0.
    options->settings.maxBytes = parseByteSize(parser.value(QStringLiteral("max-size")));
    if (options->settings.maxBytes <= 0)
        return cli::tr("--max-size must be a size such as 250k, 1.5M or 80000 (bytes)");
    return QString();
}

// Fills photos, outputFolders, walked and the output directory. It is the step that reads list
// files and searches folders, so a mistake in the options checked before it is reported without
// that wait.
QString photosProblem(const QCommandLineParser &parser, CliOptions *options) {
    QStringList given = parser.positionalArguments();
    for (const QString &list : parser.values(QStringLiteral("f"))) {
        if (!readList(list, &given))
            return cli::tr("cannot read the list file %1").arg(ConsoleDevice::printedName(list));
    }
    QList<Found> found;
    // What the walk keeps of its photos' files is held within the run's budget.
    options->walked.share =
        std::make_shared<engine::KeptShare>(engine::KeptShare::reserveFor(cliMemoryBudget()));
    // walked goes in with its share already set, so the limit is in place before the search
    // begins.
    const QString problem =
        findPhotos(given, parser.isSet(QStringLiteral("recursive")), &found, &options->walked);
    if (!problem.isEmpty())
        return problem;
    if (found.isEmpty())
        return cli::tr("no photos given, or found in the folders given");
    QStringList single; // the photos given themselves, for the default output folder
    // An empty root marks a photo that was given itself, not found in a folder. Only those decide
    // the default output folder; the others get theirs from outputFolder() below.
    for (const Found &photo : found) {
        options->photos << photo.photo;
        if (photo.root.isEmpty())
            single << photo.photo;
    }
    const QString dir = parser.value(QStringLiteral("dir"));
    options->settings.directory =
        parser.isSet(QStringLiteral("dir")) ? dir : engine::defaultOutputFolder(single);
    // Checks the default folder as well as one from --dir. Nothing is created here: a missing
    // folder, a plain file or an empty --dir ends the run before any photo is resized.
    if (!QFileInfo(options->settings.directory).isDir())
        return cli::tr("the output folder %1 does not exist")
            .arg(ConsoleDevice::printedName(options->settings.directory));
    // Runs over found in the same order as the loop that filled photos, so both lists have the
    // same length and an index means the same photo in each. It passes dir, not
    // settings.directory, so outputFolder() can see that --dir was left out.
    for (const Found &photo : found)
        options->outputFolders << outputFolder(photo, dir);
    return QString();
}

} // namespace

// An unset variable, one that is not a number, zero and negative numbers all give the engine's
// default. The value is widened before the shift, so 4096 MiB becomes 4294967296 bytes where an
// int would overflow.
qint64 cliMemoryBudget() {
    bool ok = false;
    const int mib = qEnvironmentVariableIntValue("RESIZER_MEMORY_BUDGET_MIB", &ok);
    return ok && mib > 0 ? qint64(mib) << 20 : engine::defaultMemoryBudget;
}

// CliOptions uses this as the initial value of its settings, so each new one starts here, the one
// made by bad() included. Fields not set here keep the defaults of BatchSettings.
engine::BatchSettings cliSettings() {
    engine::BatchSettings settings;
    settings.width = settings.height = 150;
    settings.filter = engine::ResizeFilter::Lanczos;
    settings.nameTemplate = QStringLiteral("%filename%_%width%x%height%");
    return settings;
}

CliOptions parseCliOptions(const QStringList &arguments, bool stdinIsTerminal) {
    QCommandLineParser parser;
    addOptions(parser);
    // An unknown option or a missing value fails here, before help is looked at, so --help beside
    // a misspelled option still gives the error.
    if (!parser.parse(arguments))
        return bad(parser.errorText());
    CliOptions options;
    // Help and version return before any check, so --help together with --quality 0 shows the
    // help. Help wins when both are asked for.
    if (parser.isSet(QStringLiteral("help"))) {
        options.request = CliOptions::ShowHelp;
        options.message = namedUsage(parser.helpText());
        return options;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        options.request = CliOptions::ShowVersion;
        options.message = QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return options;
    }
    QString problem = numbersProblem(parser, &options);
    if (problem.isEmpty())
        problem = choicesProblem(parser, &options);
    QList<double> ruleValues;
    if (problem.isEmpty())
        problem = sizeRuleProblem(parser, &options.settings.sizeRule, &ruleValues);
    // Tests the values and not problem: with no values the box sizes read by numbersProblem()
    // stand. Should there be values and a problem together, the sizes set here do no harm, as
    // bad() drops these options.
    if (!ruleValues.isEmpty())
        setRuleSizes(ruleValues, &options);
    if (problem.isEmpty())
        problem = overwriteProblem(parser, stdinIsTerminal, &options);
    if (problem.isEmpty())
        problem = resultProblem(parser, &options);
    if (problem.isEmpty())
        problem = effortProblem(parser, &options);
    if (problem.isEmpty())
        problem = webProblem(parser, &options);
    // The checks of the name template wait until sizes, formats and the template itself have been
    // read into options.
    if (problem.isEmpty())
        problem = templateClimbProblem(options);
    if (problem.isEmpty())
        problem = nameClashProblem(options);
    if (problem.isEmpty())
        problem = photosProblem(parser, &options);
    // Has to follow photosProblem(), as options.photos is empty until then.
    if (problem.isEmpty())
        problem = photoNameClashProblem(options);
    if (problem.isEmpty())
        problem = manifestTargetProblem(parser, options);
    return problem.isEmpty() ? options : bad(problem);
}
