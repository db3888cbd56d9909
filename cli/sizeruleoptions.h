#pragma once

#include "sizerule.h"

#include <QCommandLineParser>
#include <QString>

// --scale and --long-edge: a result's size taken from its photo, not a box.
void addSizeRuleOptions(QCommandLineParser &parser);

// Reads the rule and its value (Box when neither option is given), or says
// why the usage is bad: a value out of range, or an option that needs a box.
QString sizeRuleProblem(const QCommandLineParser &parser, engine::SizeRule *rule, double *value);
