#include "batchpipeline.h"
#include "clioptions.h"
#include "clitranslation.h"
#include "console.h"
#include "consoledevice.h"
#include "initialise.h"
#include "installtranslations.h"
#include "manifest.h"
#include "messagelines.h"
#include "naming.h"
#include "overwritequestion.h"
#include "pexuraversion.h"
#include "photoprobe.h"
#include "progressbar.h"
#include "randomsource.h"
#include "sourceopen.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTime>
#include <QtConcurrent>

#include <cstdio>

namespace {

// The header, the metadata and the content hash from one whole read: the bytes
// a folder walk kept, else the file's.
void readWhole(engine::Photo &photo) {
    if (!photo.keptBytes().isNull()) {
        photo.setHash(engine::bytesHash(photo.keptBytes()));
        photo.setProbe(engine::probePhotoBytes(photo.keptBytes(), photo.stamp()));
        return;
    }
    QString hash;
    const engine::PhotoProbe probe = engine::probePhotoWhole(photo.path(), &hash);
    photo.setHash(hash);
    photo.setProbe(probe);
}

QList<engine::BatchEntry> entriesFor(const CliOptions &options) {
    QList<engine::BatchEntry> entries;
    for (int i = 0; i < options.photos.size(); ++i) {
        const QString &path = options.photos.at(i);
        const engine::PhotoPtr walked = options.walked.photos.value(path);
        const QString folder = options.outputFolders.value(i);
        entries << (walked ? engine::BatchEntry(walked, folder)
                           : engine::BatchEntry(path, QString(), folder));
    }
    // A name with the content hash reads every file whole, on every core: the
    // header and the metadata then come from that read. A folder walk's photo
    // keeps its probe and its bytes; the batch probes the rest itself, just
    // before their decode, and keeps the bytes it read for it: each photo is
    // then opened once.
    if (!options.settings.nameTemplate.contains(QLatin1String("%hash%")))
        return entries;
    QtConcurrent::blockingMap(entries, [](engine::BatchEntry &entry) { readWhole(*entry.photo); });
    return entries;
}

engine::BatchSettings settingsFor(const CliOptions &options) {
    engine::BatchSettings settings = options.settings;
    // One size and one format are the settings' own, as before lists.
    if (settings.sizes.size() <= 1)
        settings.sizes.clear();
    if (settings.formats.size() <= 1)
        settings.formats.clear();
    // Two photos' results of one name are refused before the run; any the
    // check could not foresee are refused as they come.
    settings.distinctNames = true;
    return settings;
}

int report(const engine::BatchReport &report, QTextStream &err) {
    const auto name = &ConsoleDevice::printedName;
    for (const engine::BatchProblem &problem : report.damaged)
        err << "resizer-cli: "
            << cli::tr("%1: damaged: %2").arg(name(problem.source), problem.reason) << '\n';
    for (const engine::BatchProblem &problem : report.failures) {
        err << "resizer-cli: " << name(problem.source) << ": " << problem.reason;
        if (!problem.output.isEmpty())
            err << " (" << name(problem.output) << ')';
        err << '\n';
    }
    // Warnings only: the result was written, so the status stays 0.
    for (const engine::BatchProblem &problem : report.incomplete)
        err << "resizer-cli: "
            << cli::tr("%1: warning: written without %2 (%3)")
                   .arg(name(problem.source), problem.reason, name(problem.output))
            << '\n';
    for (const engine::BatchProblem &problem : report.warnings)
        err << "resizer-cli: " << cli::tr("%1: warning: %2").arg(problem.source, problem.reason)
            << '\n';
    if (interrupted()) {
        err << "resizer-cli: "
            << cli::tr("interrupted; the photos after the last one started were left alone")
            << '\n';
        return interruptedStatus();
    }
    return report.hasProblems() || report.cancelled ? 1 : 0;
}

bool mayReplace(const CliOptions &options, const QString &path, OverwriteQuestion &question,
                ProgressBar &bar, QTextStream &err) {
    bool replace = options.overwrite == CliOptions::All;
    if (options.overwrite == CliOptions::Ask) {
        bar.breakLine();
        replace = question.confirmWrite(path);
    }
    if (!replace) {
        bar.breakLine();
        err << "resizer-cli: " << cli::tr("kept existing %1").arg(ConsoleDevice::printedName(path))
            << '\n';
        err.flush();
    }
    return replace;
}

// How often the run opened a photo, for the tests that count it: only when
// RESIZER_COUNT_OPENS is set, so no user sees it.
void tellOpens(QTextStream &err) {
    if (qEnvironmentVariableIsSet("RESIZER_COUNT_OPENS"))
        err << "resizer-cli: sources opened: " << engine::sourceOpens() << '\n';
}

// The window's engine, driven from this program's own event loop until it ends.
int run(const CliOptions &options) {
    ConsoleDevice errors(stderr);
    QTextStream in(stdin), err(&errors);
    engine::BatchPipeline pipeline(entriesFor(options), settingsFor(options));
    pipeline.setJobs(options.jobs);
    pipeline.setFullDecode(options.fullDecode);
    pipeline.setMemoryBudget(cliMemoryBudget());
    pipeline.setKeptShare(options.walked.share);
    pipeline.setEventPerEntry(false);
    ProgressBar bar(stderr, int(options.photos.size()));
    const bool showBar = stderrIsTerminal();
    QObject::connect(&pipeline, &engine::BatchPipeline::entryStarting, [&](int index, int) {
        if (showBar)
            bar.show(index);
    });
    pipeline.setCancelCheck(&interrupted);
    OverwriteQuestion question(in, err);
    QObject::connect(&pipeline, &engine::BatchPipeline::overwriteAsked, [&](const QString &path) {
        pipeline.answerOverwrite(mayReplace(options, path, question, bar, err));
    });
    QObject::connect(&pipeline, &engine::BatchPipeline::finished, &QCoreApplication::quit);
    pipeline.start();
    QCoreApplication::exec();
    const engine::BatchReport result = pipeline.report();
    if (showBar && !result.cancelled)
        bar.show(int(options.photos.size()));
    bar.breakLine();
    tellOpens(err);
    const int status = report(result, err);
    const QString unwritten =
        options.manifest.isEmpty() ? QString() : writeManifest(options.manifest, result);
    if (unwritten.isEmpty())
        return status;
    err << "resizer-cli: "
        << cli::tr("the manifest %1 was not written: %2")
               .arg(ConsoleDevice::printedName(options.manifest), unwritten)
        << '\n';
    return status == 0 ? 1 : status;
}

// Help, the version or a usage error, then the status to end with.
int print(FILE *stream, const QString &text, int status) {
    ConsoleDevice device(stream);
    QTextStream(&device) << text;
    return status;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("resizer-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PEXURA_VERSION));
    // As the window does: the image plug-ins come from beside the program only.
    QCoreApplication::setLibraryPaths({QCoreApplication::applicationDirPath()});
    installMessageLines();
    engine::initialise();
    engine::installTranslations();
    seedRandom(QTime::currentTime().msec());
    const CliOptions options = parseCliOptions(QCoreApplication::arguments(), stdinIsTerminal());
    switch (options.request) {
    case CliOptions::ShowHelp:
    case CliOptions::ShowVersion:
        return print(stdout, options.message, 0);
    case CliOptions::BadUsage:
        return print(
            stderr,
            QStringLiteral("resizer-cli: %1\n%2\n")
                .arg(options.message, cli::tr("Try 'resizer-cli --help' for the options.")),
            2);
    case CliOptions::Run:
        break;
    }
    // Every Ctrl-C only asks to stop: the results on their way are still
    // completed, so no temporary file is left behind.
    catchInterrupt();
    return run(options);
}
