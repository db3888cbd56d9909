#include "manifest.h"

#include "clitranslation.h"
#include "sourceguard.h"
#include "writeformats.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdio>

namespace {

QJsonObject resultObject(const engine::ResultFile &result) {
    return QJsonObject{{QStringLiteral("path"), result.path},
                       {QStringLiteral("width"), result.size.width()},
                       {QStringLiteral("height"), result.size.height()},
                       {QStringLiteral("format"), engine::writeFormat(result.format).keyword()},
                       {QStringLiteral("bytes"), result.bytes}};
}

QJsonObject photoObject(const engine::PhotoResults &photo) {
    QJsonArray results;
    for (const engine::ResultFile &result : photo.results)
        results.append(resultObject(result));
    QJsonObject object{{QStringLiteral("source"), photo.source},
                       {QStringLiteral("results"), results}};
    if (!photo.problems.isEmpty())
        object.insert(QStringLiteral("failures"), QJsonArray::fromStringList(photo.problems));
    // A site built again from the same photos still finds the results it has.
    if (!photo.kept.isEmpty())
        object.insert(QStringLiteral("kept"), QJsonArray::fromStringList(photo.kept));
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

} // namespace

QByteArray manifestJson(const engine::BatchReport &report) {
    QJsonArray photos;
    for (const engine::PhotoResults &photo : report.photos)
        photos.append(photoObject(photo));
    return QJsonDocument(QJsonObject{{QStringLiteral("photos"), photos}})
        .toJson(QJsonDocument::Indented);
}

QString writeManifest(const QString &path, const engine::BatchReport &report) {
    const QByteArray json = manifestJson(report);
    if (path == QLatin1String("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(json) != json.size())
            return cli::tr("standard output could not be written");
        return QString();
    }
    if (namesResult(path, report))
        return cli::tr("it would replace a result of this run");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit())
        return file.errorString();
    return QString();
}
