#include "naming.h"

#include "sourceopen.h"
#include "writeformats.h"

#include <QAtomicInt>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace engine {

namespace {

QAtomicInt outputCounter;

QString dashed(int a, int b, int c) {
    return QStringLiteral("%1-%2-%3").arg(a).arg(b).arg(c);
}

// The source's extensions, the last replaced by the format's unless it names the
// result's already: the name tells what the result holds, whatever its source was.
QString resultSuffix(const QFileInfo &source, OutputFormat format) {
    const QString suffix = source.completeSuffix();
    if (writeFormat(format).keepsSuffix(source.suffix()))
        return QLatin1Char('.') + suffix;
    return QLatin1Char('.') + suffix.left(suffix.size() - source.suffix().size()) +
           formatSuffix(format);
}

} // namespace

QString outputFileName(const QString &directory, const QString &nameTemplate,
                       const QString &sourceFileName, int width, int height, const QString &hash,
                       OutputFormat format) {
    return outputFileName(directory, nameTemplate, sourceFileName, width, height, hash,
                          QDateTime::currentDateTime(), format);
}

QString outputFileName(const QString &directory, const QString &nameTemplate,
                       const QString &sourceFileName, int width, int height, const QString &hash,
                       const QDateTime &now, OutputFormat format) {
    const int count = outputCounter.fetchAndAddOrdered(1) + 1;
    return formedFileName(directory, nameTemplate, sourceFileName, width, height, hash, now, count,
                          format);
}

QString formedFileName(const QString &directory, const QString &nameTemplate,
                       const QString &sourceFileName, int width, int height, const QString &hash,
                       const QDateTime &now, int count, OutputFormat format) {
    const QFileInfo source(sourceFileName);
    const QDate date = now.date();
    const QTime time = now.time();
    QString name = nameTemplate.simplified();
    // One placeholder after the other: text inserted by an earlier one is
    // searched by the later ones.
    name.replace(QLatin1String("%filename%"), source.baseName());
    name.replace(QLatin1String("%width%"), QString::number(width));
    name.replace(QLatin1String("%height%"), QString::number(height));
    name.replace(QLatin1String("%date%"), dashed(date.day(), date.month(), date.year()));
    name.replace(QLatin1String("%time%"), dashed(time.hour(), time.minute(), time.second()));
    name.replace(QLatin1String("%count%"), QString::number(count));
    name.replace(QLatin1String("%hash%"), hash);
    // Shown to the user as the platform writes paths; Qt opens either form.
    return QDir::toNativeSeparators(directory + QLatin1Char('/') + name +
                                    resultSuffix(source, format));
}

QString fileHash(const QString &path) {
    QFile file(path);
    if (openSourceFile(file) != OpenFailure::None)
        return QString();
    // Digested in chunks, so a file of any size needs no memory of its size.
    QCryptographicHash hash(QCryptographicHash::Md5);
    char buffer[64 * 1024];
    qint64 total = 0;
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got < 0)
            return QString();
        if (got == 0)
            break;
        hash.addData(QByteArrayView(buffer, got));
        total += got;
    }
    if (total == 0)
        return QString();
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

} // namespace engine
