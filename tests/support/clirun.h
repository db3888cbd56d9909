#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace clirun {

// What a resizer-cli run left: its status (-1 when it crashed or hung) and output.
struct Outcome {
    int exitCode = -1;
    QString err;
    QByteArray out;
};

// resizer-cli from beside the test, run in workDir with input on its standard
// input (not a terminal), in the test's environment or the one given.
inline Outcome
run(const QString &workDir, const QStringList &arguments, const QByteArray &input = QByteArray(),
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setWorkingDirectory(workDir);
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + "/resizer-cli", arguments);
    process.write(input);
    process.closeWriteChannel();
    Outcome outcome;
    if (!process.waitForFinished(60000))
        return outcome;
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.err = QString::fromLocal8Bit(process.readAllStandardError());
    outcome.out = process.readAllStandardOutput();
    return outcome;
}

// A dark green JPEG photo in folder, or noise that no quality squeezes into a
// few kilobytes; its path, or empty when it could not be written.
inline QString photo(const QString &folder, const QString &name, const QSize &size,
                     bool noisy = false) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QRandomGenerator random(7);
    for (int y = 0; noisy && y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    const QString path = QDir(folder).filePath(name);
    return image.save(path, "JPEG", 95) ? path : QString();
}

} // namespace clirun
