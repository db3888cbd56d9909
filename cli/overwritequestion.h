#pragma once

#include "overwriteanswers.h"

#include <QString>
#include <QTextStream>

// The overwrite question of the window, asked on a terminal: a Yes or No to
// All answer holds for the rest of the run.
class OverwriteQuestion {
  public:
    OverwriteQuestion(QTextStream &in, QTextStream &out) : in(in), out(out) {}

    bool confirmWrite(const QString &path);

  private:
    using Answer = engine::OverwriteAnswers::Answer;
    Answer ask(const QString &path);

    QTextStream &in;
    QTextStream &out;
    engine::OverwriteAnswers answers;
};
