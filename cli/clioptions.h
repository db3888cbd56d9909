#pragma once

#include "batchsettings.h"
#include "imagesource.h"
#include "outputformat.h"
#include "resize.h"
#include "sizerule.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What one run of resizer-cli was asked to do, as read from its command line.
struct CliOptions {
    enum Overwrite { Ask, All, None };
    enum Request { Run, ShowHelp, ShowVersion, BadUsage };

    Request request = Run;
    QString message; // the help or version text, or why the usage is bad
    int width = 150;
    int height = 150;
    bool keepAspect = true;
    engine::CutMethod cutMethod = engine::CutMethod::Without;
    // --scale (percent) or --long-edge (pixels): sized from the photo, not the box.
    engine::SizeRule sizeRule = engine::SizeRule::Box;
    double sizeValue = 0;
    int quality = 75;
    int effort = -1; // -1: each format's own
    QString directory;
    QString nameTemplate = QStringLiteral("%filename%_%width%x%height%");
    Overwrite overwrite = None;
    int jobs = 0;
    bool stripMetadata = false;
    bool fullDecode = false;
    engine::ResizeFilter filter = engine::ResizeFilter::Lanczos;
    bool shrinkOnly = false;
    qint64 maxBytes = 0; // 0: no limit
    bool keepDate = false;
    bool stripLocation = false;
    engine::OutputFormat format = engine::OutputFormat::Jpeg;
    // Every result size (the box, or the rule's value) and format, in order:
    // each photo makes every size in every format from one decode.
    QList<engine::ResultSize> sizes;
    QList<engine::OutputFormat> formats;
    QString manifest; // the JSON of what was written; - is standard output
    QColor pad;       // valid: a box result is exactly the box, the photo centred on it
    int density = 0;  // dpi recorded in each result; 0 records none
    QStringList photos;
    // One per photo: the folder its result goes to, or empty for directory.
    // Set for the photos found in a folder given with -r.
    QStringList outputFolders;
    // The headers a folder walk read to find its photos, by path, for the batch.
    QHash<QString, engine::SourceHeader> headers;
};

// Reads the arguments (program name first). Without a terminal on standard
// input nobody can answer: the default is then "none", and "ask" is bad usage.
CliOptions parseCliOptions(const QStringList &arguments, bool stdinIsTerminal);
