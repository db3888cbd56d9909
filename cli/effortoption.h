#pragma once

#include "clioptions.h"

#include <QCommandLineParser>
#include <QString>

// --effort: how hard the WebP and AVIF encoders work, as sharp's effort.
void addEffortOption(QCommandLineParser &parser);

// Once the formats are known: the effort in the range of every one that takes it.
QString effortProblem(const QCommandLineParser &parser, CliOptions *options);
