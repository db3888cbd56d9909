#pragma once

#include "batchoutcome.h"
#include "outputformat.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace engine {

struct BatchProblem {
    QString source; // the source's path
    QString output; // the result's path; empty when the source did not load
    QString reason; // plain words
};

// One result file written, as a site generator needs it for srcset.
struct ResultFile {
    QString path;
    QSize size;
    OutputFormat format = OutputFormat::Jpeg;
    qint64 bytes = 0;
};

// A photo and what became of it, in list order: its results written, and why
// others (or all) were not.
struct PhotoResults {
    QString source;
    QList<ResultFile> results;
    QStringList problems;
    QStringList kept; // existing results left as they were, by path
};

// The outcome of one batch run.
class BatchReport {
  public:
    int processed = 0; // entries taken up before the end or Cancel
    int written = 0;
    int declined = 0; // kept at the overwrite question
    bool cancelled = false;
    QList<BatchProblem> failures; // nothing written for these
    QList<BatchProblem> damaged;  // written as far as the source could be read
    // Written, but without some of the photo's metadata; the reason names what.
    QList<BatchProblem> incomplete;
    // Read, but not quite as the photo asked: a CMYK photo without its own profile.
    QList<BatchProblem> warnings;
    QList<PhotoResults> photos; // every photo taken up

    bool hasProblems() const { return !failures.isEmpty() || !damaged.isEmpty(); }
    // Warnings alone: every result was written.
    bool hasWarnings() const { return !incomplete.isEmpty() || !warnings.isEmpty(); }

    // The end-of-run message: how many and which, each with its reason, then the
    // warnings; empty when the run had neither.
    QString summary() const;

    // Counts the photo and its results in, each of them in formats' order.
    void add(const QString &source, const BatchOutcome &outcome,
             const QList<OutputFormat> &formats);
};

} // namespace engine
