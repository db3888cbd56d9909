#pragma once

#include "clioptions.h"

#include <QCommandLineParser>
#include <QString>

// --manifest, --pad and --density: results made for a web site.
void addWebOptions(QCommandLineParser &parser);

// Reads them into options, or says why the usage is bad.
QString webProblem(const QCommandLineParser &parser, CliOptions *options);
