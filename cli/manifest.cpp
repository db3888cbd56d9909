#include "manifest.h"

#include "clitranslation.h"
#include "sourceguard.h"
#include "writeformats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cstdio>

namespace {

// What the engine warned of, found by photo and by result: a photo written
// grey past its damage, or a result without some of the metadata, is no clean
// result to a site generator either.
struct Warnings {
    QHash<QString, QString> damage;      // by source
    QHash<QString, QStringList> leftOut; // by source and result path
};

QString resultKey(const QString &source, const QString &output) {
    return source + QLatin1Char('\n') + output;
}

Warnings warningsOf(const engine::BatchReport &report) {
    Warnings warnings;
    for (const engine::BatchProblem &problem : report.damaged)
        warnings.damage.insert(problem.source, problem.reason);
    for (const engine::BatchProblem &problem : report.incomplete)
        warnings.leftOut[resultKey(problem.source, problem.output)]
            << cli::tr("written without %1").arg(problem.reason);
    return warnings;
}

QJsonObject resultObject(const engine::ResultFile &result, const QStringList &warnings) {
    QJsonObject object{{QStringLiteral("path"), result.path},
                       {QStringLiteral("width"), result.size.width()},
                       {QStringLiteral("height"), result.size.height()},
                       {QStringLiteral("format"), engine::writeFormat(result.format).keyword()},
                       {QStringLiteral("bytes"), result.bytes}};
    if (!warnings.isEmpty())
        object.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(warnings));
    return object;
}

QJsonArray resultsArray(const engine::PhotoResults &photo, const Warnings &warnings) {
    const QString damage = warnings.damage.value(photo.source);
    QJsonArray results;
    for (const engine::ResultFile &result : photo.results) {
        QStringList own;
        if (!damage.isEmpty())
            own << cli::tr("damaged: %1").arg(damage);
        own << warnings.leftOut.value(resultKey(photo.source, result.path));
        results.append(resultObject(result, own));
    }
    return results;
}

QJsonObject photoObject(const engine::PhotoResults &photo, const Warnings &warnings) {
    QJsonObject object{{QStringLiteral("source"), photo.source},
                       {QStringLiteral("results"), resultsArray(photo, warnings)}};
    if (!photo.problems.isEmpty())
        object.insert(QStringLiteral("failures"), QJsonArray::fromStringList(photo.problems));
    // A site built again from the same photos still finds the results it has.
    if (!photo.kept.isEmpty())
        object.insert(QStringLiteral("kept"), QJsonArray::fromStringList(photo.kept));
    if (warnings.damage.contains(photo.source))
        object.insert(QStringLiteral("damaged"), warnings.damage.value(photo.source));
    return object;
}

// The files the run wrote or left as they were; the manifest replaces none of them.
bool namesResult(const QString &path, const engine::BatchReport &report) {
    QStringList files;
    for (const engine::PhotoResults &photo : report.photos) {
        for (const engine::ResultFile &result : photo.results)
            files << result.path;
        files << photo.kept;
    }
    return engine::SourceGuard(files).namesSource(path);
}

// A FIFO, a terminal or a device takes the manifest as a stream: a file
// renamed over it would replace the node itself.
bool isStream(const QString &path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

// Unbuffered, so that a device that takes nothing (/dev/full) fails the write itself.
QString writeStream(QFile &out, const QByteArray &json) {
    if (out.write(json) != json.size() || !out.flush())
        return out.errorString();
    out.close();
    return out.error() == QFileDevice::NoError ? QString() : out.errorString();
}

} // namespace

QByteArray manifestJson(const engine::BatchReport &report) {
    const Warnings warnings = warningsOf(report);
    QJsonArray photos;
    for (const engine::PhotoResults &photo : report.photos)
        photos.append(photoObject(photo, warnings));
    return QJsonDocument(QJsonObject{{QStringLiteral("photos"), photos}})
        .toJson(QJsonDocument::Indented);
}

QString manifestPlaceProblem(const QString &path) {
    if (path == QLatin1String("-"))
        return QString();
    const QFileInfo info(path);
    if (info.isDir())
        return cli::tr("the manifest %1 is a folder").arg(path);
    if (isStream(path))
        return QString();
    if (!info.absoluteDir().exists())
        return cli::tr("the folder of the manifest %1 does not exist").arg(path);
    if (info.exists() && !info.isWritable())
        return cli::tr("the manifest %1 is read-only").arg(path);
    // The manifest is written beside its place first: the folder must take a new file.
    QTemporaryFile probe(info.absoluteDir().filePath(QStringLiteral(".manifest-XXXXXX")));
    if (!probe.open())
        return cli::tr("the folder of the manifest %1 cannot be written to (%2)")
            .arg(path, probe.errorString());
    return QString();
}

QString writeManifest(const QString &path, const engine::BatchReport &report) {
    const QByteArray json = manifestJson(report);
    if (path == QLatin1String("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            !writeStream(out, json).isEmpty())
            return cli::tr("standard output could not be written");
        return QString();
    }
    if (namesResult(path, report))
        return cli::tr("it would replace a result of this run");
    if (isStream(path)) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return out.errorString();
        return writeStream(out, json);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit())
        return file.errorString();
    return QString();
}
