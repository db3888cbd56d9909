#pragma once

#include "sizerule.h"

#include <QCommandLineParser>
#include <QList>
#include <QString>

// --scale and --long-edge: a result's size taken from its photo, not a box.
void addSizeRuleOptions(QCommandLineParser &parser);

// Reads the rule and its values, one per result size (Box and none when neither
// option is given), or says why the usage is bad: a value out of range, or an
// option that needs a box.
QString sizeRuleProblem(const QCommandLineParser &parser, engine::SizeRule *rule,
                        QList<double> *values);
