#include "overwritequestion.h"

#include "clitranslation.h"
#include "consoledevice.h"

#include <QFileInfo>

bool OverwriteQuestion::confirmWrite(const QString &path) {
    if (answers.needsQuestion())
        answers.take(ask(path));
    return answers.replaces();
}

OverwriteQuestion::Answer OverwriteQuestion::ask(const QString &path) {
    for (;;) {
        // The answers' letters stay English: they are what is read back. "Owerwrite?" is
        // the window's spelling, kept so that both ask the same question.
        out << cli::tr("File '%1' already exists.\nOwerwrite? "
                       "[y]es, yes to [a]ll, [n]o, no to a[l]l: ")
                   .arg(ConsoleDevice::printedName(QFileInfo(path).fileName()));
        out.flush();
        QString line;
        // Nobody left to answer: keep this file and every later one.
        if (!in.readLineInto(&line))
            return engine::OverwriteAnswers::NoToAll;
        const QString answer = line.trimmed().toLower();
        if (answer == QLatin1String("y") || answer == QLatin1String("yes"))
            return engine::OverwriteAnswers::Yes;
        if (answer == QLatin1String("a"))
            return engine::OverwriteAnswers::YesToAll;
        if (answer == QLatin1String("n") || answer == QLatin1String("no"))
            return engine::OverwriteAnswers::No;
        if (answer == QLatin1String("l"))
            return engine::OverwriteAnswers::NoToAll;
    }
}
