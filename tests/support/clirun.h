#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace clirun {

// What a resizer-cli run left: its status (-1 when it crashed or hung) and output.
struct Outcome {
    int exitCode = -1;
    QString err;
    QByteArray out;
};

// resizer-cli from beside the test, run in workDir without a terminal on its input.
inline Outcome run(const QString &workDir, const QStringList &arguments) {
    QProcess process;
    process.setWorkingDirectory(workDir);
    process.start(QCoreApplication::applicationDirPath() + "/resizer-cli", arguments);
    process.closeWriteChannel();
    Outcome outcome;
    if (!process.waitForFinished(60000))
        return outcome;
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.err = QString::fromLocal8Bit(process.readAllStandardError());
    outcome.out = process.readAllStandardOutput();
    return outcome;
}

} // namespace clirun
