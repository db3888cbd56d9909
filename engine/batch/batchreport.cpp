/*
 * Turns the outcome of each photo in a batch into counts, problem lists and the closing message.
 * add() is called once per entry in list order, so every list keeps that order. It files the same
 * outcome twice: per photo through photoResults(), and by kind of problem for the lists that
 * summary() prints through section() and problemLine().
 */
#include "batchreport.h"

#include "translation.h"

#include <QDir>

namespace engine {

namespace {

QString problemLine(const BatchProblem &problem) {
    QString line = QDir::toNativeSeparators(problem.source) + QLatin1String(": ") + problem.reason;
    if (!problem.output.isEmpty())
        line += QLatin1String(" (") + QDir::toNativeSeparators(problem.output) + QLatin1Char(')');
    return line;
}

QStringList section(const QString &heading, const QList<BatchProblem> &problems) {
    if (problems.isEmpty())
        return {};
    // Only the heading goes through arg(); paths are appended later, so a "%1" in a file name
    // stays as it is.
    QStringList lines{heading.arg(problems.size())};
    for (const BatchProblem &problem : problems)
        lines << problemLine(problem);
    return lines;
}

// A result that took an earlier one's name is reported as that one.
PhotoResults photoResults(const QString &source, const BatchOutcome &outcome,
                          const QList<OutputFormat> &formats) {
    PhotoResults photo{source, {}, {}, {}};
    if (!outcome.failure.isEmpty())
        photo.problems << outcome.failure;
    for (int r = 0; r < int(outcome.results.size()); ++r) {
        const ResultOutcome &own = outcome.results.at(r);
        // A shared name counts as a result here only if the earlier one was written; its failure
        // or refusal is told once, at the earlier result.
        const ResultOutcome &result = own.sameAs >= 0 ? outcome.results.at(own.sameAs) : own;
        // Results lie size by size, each with its formats in order: with 3 formats, r = 4 is the
        // second size in the second format (4 % 3 = 1).
        if (result.written)
            photo.results << ResultFile{result.output, result.size,
                                        formats.at(r % int(formats.size())), result.bytes};
        else if (own.sameAs < 0 && !result.failure.isEmpty())
            photo.problems << result.failure + QLatin1String(" (") + result.output +
                                  QLatin1Char(')');
        else if (own.sameAs < 0 && result.declined)
            photo.kept << result.output;
    }
    return photo;
}

} // namespace

void BatchReport::add(const QString &source, const BatchOutcome &outcome,
                      const QList<OutputFormat> &formats) {
    // Adds 1 or 0: entries a cancel left untaken are not counted.
    processed += outcome.taken;
    if (outcome.taken)
        photos << photoResults(source, outcome, formats);
    if (!outcome.damage.isEmpty())
        damaged << BatchProblem{source, QString(), outcome.damage};
    if (!outcome.failure.isEmpty())
        failures << BatchProblem{source, QString(), outcome.failure};
    if (!outcome.warning.isEmpty())
        warnings << BatchProblem{source, QString(), outcome.warning};
    for (const ResultOutcome &result : outcome.results) {
        written += result.written;
        declined += result.declined;
        if (!result.failure.isEmpty())
            failures << BatchProblem{source, result.output, result.failure};
        if (!result.leftOut.isEmpty())
            incomplete << BatchProblem{source, result.output, result.leftOut.join("; ")};
    }
}

QString BatchReport::summary() const {
    // Declined results alone leave the message empty.
    if (!hasProblems() && !hasWarnings())
        return QString();
    QStringList lines{engine::tr("%1 of %2 file(s) written.").arg(written).arg(processed)};
    // An empty section appends nothing, not even its heading.
    lines << section(engine::tr("Not written (%1):"), failures);
    lines << section(engine::tr("Damaged, written as far as they could be read (%1):"), damaged);
    lines << section(engine::tr("Written without some of their metadata (%1):"), incomplete);
    lines << section(engine::tr("Written with a warning (%1):"), warnings);
    return lines.join(QLatin1Char('\n'));
}

} // namespace engine
