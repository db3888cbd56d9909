#pragma once

#include "clioptions.h"

#include <QCommandLineParser>
#include <QString>

// --manifest, --pad and --density: results made for a web site.
void addWebOptions(QCommandLineParser &parser);

// Reads them into options, or says why the usage is bad.
QString webProblem(const QCommandLineParser &parser, CliOptions *options);

// Once the photos are known: a manifest may not replace one of them, nor a list
// file they were read from.
QString manifestTargetProblem(const QCommandLineParser &parser, const CliOptions &options);
