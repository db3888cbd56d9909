#include "resultlistoptions.h"

#include "clitranslation.h"

#include "foldercase.h"
#include "naming.h"
#include "writeformats.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

// Whole numbers from 1 to 32000, separated by commas.
bool readSides(const QString &text, QList<int> *sides) {
    for (const QString &item : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int side = item.trimmed().toInt(&ok);
        if (!ok || side < 1 || side > 32000)
            return false;
        *sides << side;
    }
    return true;
}

// A name as the template makes it for one result, with what differs between a
// photo's results filled in; the photo's own placeholders are left as they are.
QString nameKey(const CliOptions &options, int size, int result, engine::OutputFormat format) {
    QString key = options.settings.nameTemplate;
    const bool box = options.settings.sizeRule == engine::SizeRule::Box;
    const engine::ResultSize &sized = options.settings.sizes.at(size);
    // Different rule values give a result different in at least one side; a
    // photo that shrink-only keeps whole is found only when it is read.
    const QString rule = QStringLiteral("<%1>").arg(sized.value);
    key.replace(QLatin1String("%width%"), box ? QString::number(sized.width) : rule);
    key.replace(QLatin1String("%height%"), box ? QString::number(sized.height) : rule);
    key.replace(QLatin1String("%count%"), QStringLiteral("<result %1>").arg(result));
    return key + QLatin1Char('.') + engine::formatSuffix(format);
}

// A result's path as far as it is known before the photo is read: the date and
// time alike for all, the hash told apart for every photo, the counter for
// every result, and a rule's value in place of the size it gives, so that
// photos of one name are taken to come to one size.
QString resultPath(const CliOptions &options, int photo, int size, engine::OutputFormat format,
                   int count) {
    const QDateTime now(QDate(2000, 1, 1), QTime(0, 0));
    const engine::ResultSize &sized = options.settings.sizes.at(size);
    QString nameTemplate = options.settings.nameTemplate;
    if (options.settings.sizeRule != engine::SizeRule::Box) {
        nameTemplate.replace(QLatin1String("%width%"),
                             QStringLiteral("<width for %1>").arg(sized.value));
        nameTemplate.replace(QLatin1String("%height%"),
                             QStringLiteral("<height for %1>").arg(sized.value));
    }
    nameTemplate.replace(QLatin1String("%hash%"), QStringLiteral("<photo %1>").arg(photo));
    const QString folder = options.outputFolders.value(photo);
    const QString path =
        engine::formedFileName(folder.isEmpty() ? options.settings.directory : folder, nameTemplate,
                               QFileInfo(options.photos.at(photo)).fileName(), sized.width,
                               sized.height, QString(), now, count, format);
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

// The option's sides, when it is given.
QString sidesProblem(const QCommandLineParser &parser, const QString &name, QList<int> *sides) {
    if (!parser.isSet(name))
        return QString();
    sides->clear();
    if (!readSides(parser.value(name), sides))
        return cli::tr("--%1 must be a whole number from 1 to 32000, or a list of them "
                       "such as 800,400")
            .arg(name);
    return QString();
}

} // namespace

QString sideListProblem(const QCommandLineParser &parser, CliOptions *options) {
    QList<int> widths{options->settings.width}, heights{options->settings.height};
    QString problem = sidesProblem(parser, QStringLiteral("width"), &widths);
    if (problem.isEmpty())
        problem = sidesProblem(parser, QStringLiteral("height"), &heights);
    if (!problem.isEmpty())
        return problem;
    // An option not given is its default for every size of the other.
    if (!parser.isSet(QStringLiteral("height")))
        heights = QList<int>(widths.size(), heights.first());
    if (!parser.isSet(QStringLiteral("width")))
        widths = QList<int>(heights.size(), widths.first());
    if (widths.size() != heights.size())
        return cli::tr("--width has %1 sizes and --height %2; they pair up by position")
            .arg(widths.size())
            .arg(heights.size());
    options->settings.width = widths.first();
    options->settings.height = heights.first();
    options->settings.sizes.clear();
    for (int i = 0; i < widths.size(); ++i)
        options->settings.sizes << engine::ResultSize{widths.at(i), heights.at(i), 0};
    return QString();
}

void setRuleSizes(const QList<double> &values, CliOptions *options) {
    options->settings.sizeValue = values.first();
    options->settings.sizes.clear();
    for (double value : values)
        options->settings.sizes << engine::ResultSize{0, 0, value};
}

// A format this build or machine cannot write is refused before anything is.
QString formatListProblem(const QCommandLineParser &parser, CliOptions *options) {
    if (!parser.isSet(QStringLiteral("output-format")))
        return QString();
    options->settings.formats.clear();
    for (const QString &item : parser.value(QStringLiteral("output-format")).split(',')) {
        const engine::WriteFormat *named = engine::writeFormatNamed(item.trimmed().toLower());
        if (!named)
            return cli::tr("--output-format must be jpeg, webp, avif or jxl, or a list of "
                           "them such as webp,jpeg");
        const QString unavailable = engine::formatUnavailable(named->id());
        if (!unavailable.isEmpty())
            return cli::tr("--output-format %1: %2").arg(item.trimmed(), unavailable);
        if (options->settings.formats.contains(named->id()))
            return cli::tr("--output-format names %1 twice").arg(item.trimmed());
        options->settings.formats << named->id();
    }
    options->settings.format = options->settings.formats.first();
    return QString();
}

QString nameClashProblem(const CliOptions &options) {
    QHash<QString, QString> taken; // name -> the result that has it
    int result = 0;
    for (int size = 0; size < options.settings.sizes.size(); ++size) {
        for (engine::OutputFormat format : options.settings.formats) {
            const QString key = nameKey(options, size, result++, format);
            const QString which =
                cli::tr("size %1 as %2").arg(size + 1).arg(engine::formatSuffix(format));
            if (taken.contains(key))
                return cli::tr("--format %1 gives two results of a photo the same name "
                               "(%2 and %3); add %width% or %height%")
                    .arg(options.settings.nameTemplate, taken.value(key), which);
            taken.insert(key, which);
        }
    }
    return QString();
}

// Names are compared as each folder compares them.
QString photoNameClashProblem(const CliOptions &options) {
    engine::FolderCase folderCase;
    QHash<QString, int> taken; // path as its folder compares names -> the photo
    int count = 0;
    for (int photo = 0; photo < options.photos.size(); ++photo) {
        for (int size = 0; size < options.settings.sizes.size(); ++size) {
            for (engine::OutputFormat format : options.settings.formats) {
                const QString path = resultPath(options, photo, size, format, ++count);
                const QString key = folderCase.key(path);
                const int other = taken.value(key, photo);
                if (other != photo)
                    return cli::tr("%1 and %2 would both be written as %3; add %hash% or "
                                   "%count% to --format, or give them different folders")
                        .arg(options.photos.at(other), options.photos.at(photo),
                             QDir::toNativeSeparators(path));
                taken.insert(key, photo);
            }
        }
    }
    return QString();
}

QString templateClimbProblem(const CliOptions &options) {
    const QString parts = QDir::fromNativeSeparators(options.settings.nameTemplate.simplified());
    if (!parts.split(QLatin1Char('/')).contains(QLatin1String("..")))
        return QString();
    return cli::tr("--format %1 climbs out of the output folder with ..; a subfolder such as "
                   "web/%filename% is allowed")
        .arg(options.settings.nameTemplate);
}
