#pragma once

#include "clioptions.h"

#include <QCommandLineParser>
#include <QList>
#include <QString>

// -W and -H as lists, paired by position: one result size each.
QString sideListProblem(const QCommandLineParser &parser, CliOptions *options);

// --output-format as a list: each size is written in every format named.
QString formatListProblem(const QCommandLineParser &parser, CliOptions *options);

// Sets the sizes of a size rule's values, one result each.
void setRuleSizes(const QList<double> &values, CliOptions *options);

// Two results of one photo that the name template gives the same name, found
// before anything is written; empty when every name differs.
QString nameClashProblem(const CliOptions &options);

// Results of different photos that would come to one name (the later would
// replace the earlier), found before anything is written; empty when none do.
QString photoNameClashProblem(const CliOptions &options);

// A name template that climbs out of the output folder; a subfolder is allowed.
QString templateClimbProblem(const CliOptions &options);
