#pragma once

#include "batchsettings.h"
#include "imagesource.h"
#include "outputformat.h"
#include "photofolder.h"
#include "resize.h"
#include "sizerule.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The batch settings before any option: a 150 x 150 box, Lanczos, the name
// template %filename%_%width%x%height%.
engine::BatchSettings cliSettings();

// What one run of resizer-cli was asked to do, as read from its command line.
struct CliOptions {
    enum Overwrite { Ask, All, None };
    enum Request { Run, ShowHelp, ShowVersion, BadUsage };

    Request request = Run;
    QString message; // the help or version text, or why the usage is bad
    // What each photo is made into, filled by the parsing from the program's
    // own defaults (cliSettings()). Every size (the box, or the rule's value)
    // and format is listed, one of each included: each photo makes every size
    // in every format from one decode.
    engine::BatchSettings settings = cliSettings();
    Overwrite overwrite = None;
    int jobs = 0;
    bool fullDecode = false;
    QString manifest; // the JSON of what was written; - is standard output
    QStringList photos;
    // One per photo: the folder its result goes to, or empty for settings.directory.
    // Set for the photos found in a folder given with -r.
    QStringList outputFolders;
    // The photos a folder walk probed to find them, by path, for the batch, with
    // the bytes it read whole where they fitted in its share of the memory budget.
    engine::WalkedPhotos walked;
};

// The memory budget in MiB from RESIZER_MEMORY_BUDGET_MIB, for the tests that
// measure it with a small one; else the engine's default.
qint64 cliMemoryBudget();

// Reads the arguments (program name first). Without a terminal on standard
// input nobody can answer: the default is then "none", and "ask" is bad usage.
CliOptions parseCliOptions(const QStringList &arguments, bool stdinIsTerminal);
