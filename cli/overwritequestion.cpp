#include "overwritequestion.h"

#include <QFileInfo>

bool OverwriteQuestion::confirmWrite(const QString &path) {
    if (lastAnswer != YesToAll && lastAnswer != NoToAll)
        lastAnswer = ask(path);
    return lastAnswer == Yes || lastAnswer == YesToAll;
}

OverwriteQuestion::Answer OverwriteQuestion::ask(const QString &path) {
    for (;;) {
        out << QStringLiteral("File '%1' already exists.\nOwerwrite? "
                              "[y]es, yes to [a]ll, [n]o, no to a[l]l: ")
                   .arg(QFileInfo(path).fileName());
        out.flush();
        QString line;
        // Nobody left to answer: keep this file and every later one.
        if (!in.readLineInto(&line))
            return NoToAll;
        const QString answer = line.trimmed().toLower();
        if (answer == QLatin1String("y") || answer == QLatin1String("yes"))
            return Yes;
        if (answer == QLatin1String("a"))
            return YesToAll;
        if (answer == QLatin1String("n") || answer == QLatin1String("no"))
            return No;
        if (answer == QLatin1String("l"))
            return NoToAll;
    }
}
