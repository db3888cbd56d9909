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
    QStringList lines{heading.arg(problems.size())};
    for (const BatchProblem &problem : problems)
        lines << problemLine(problem);
    return lines;
}

} // namespace

QString BatchReport::summary() const {
    if (!hasProblems() && !hasWarnings())
        return QString();
    QStringList lines{engine::tr("%1 of %2 file(s) written.").arg(written).arg(processed)};
    lines << section(engine::tr("Not written (%1):"), failures);
    lines << section(engine::tr("Damaged, written as far as they could be read (%1):"), damaged);
    lines << section(engine::tr("Written without some of their metadata (%1):"), incomplete);
    lines << section(engine::tr("Written with a warning (%1):"), warnings);
    return lines.join(QLatin1Char('\n'));
}

} // namespace engine
