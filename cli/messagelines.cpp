#include "messagelines.h"

#include "consoledevice.h"

#include <QMutex>
#include <QString>

#include <cstdio>

namespace {

// A message may come from any pool thread: one whole line at a time.
void writeLine(QtMsgType type, const QMessageLogContext &, const QString &message) {
    static QMutex mutex;
    const QMutexLocker lock(&mutex);
    ConsoleDevice errors(stderr);
    const QString text = message.trimmed().replace(QLatin1Char('\n'), QLatin1String("; "));
    errors.write(QStringLiteral("resizer-cli: %1\n").arg(text).toUtf8());
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

void installMessageLines() {
    qInstallMessageHandler(writeLine);
}
