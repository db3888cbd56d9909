#include "resultlistoptions.h"

#include "clitranslation.h"

#include "writeformats.h"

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
    QString key = options.nameTemplate;
    const bool box = options.sizeRule == engine::SizeRule::Box;
    const engine::ResultSize &sized = options.sizes.at(size);
    // Different rule values give a result different in at least one side; a
    // photo that shrink-only keeps whole is found only when it is read.
    const QString rule = QStringLiteral("<%1>").arg(sized.value);
    key.replace(QLatin1String("%width%"), box ? QString::number(sized.width) : rule);
    key.replace(QLatin1String("%height%"), box ? QString::number(sized.height) : rule);
    key.replace(QLatin1String("%count%"), QStringLiteral("<result %1>").arg(result));
    return key + QLatin1Char('.') + engine::formatSuffix(format);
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
    QList<int> widths{options->width}, heights{options->height};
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
    options->width = widths.first();
    options->height = heights.first();
    options->sizes.clear();
    for (int i = 0; i < widths.size(); ++i)
        options->sizes << engine::ResultSize{widths.at(i), heights.at(i), 0};
    return QString();
}

void setRuleSizes(const QList<double> &values, CliOptions *options) {
    options->sizeValue = values.first();
    options->sizes.clear();
    for (double value : values)
        options->sizes << engine::ResultSize{0, 0, value};
}

// A format this build or machine cannot write is refused before anything is.
QString formatListProblem(const QCommandLineParser &parser, CliOptions *options) {
    if (!parser.isSet(QStringLiteral("output-format")))
        return QString();
    options->formats.clear();
    for (const QString &item : parser.value(QStringLiteral("output-format")).split(',')) {
        const engine::WriteFormat *named = engine::writeFormatNamed(item.trimmed().toLower());
        if (!named)
            return cli::tr("--output-format must be jpeg, webp or avif, or a list of "
                           "them such as webp,jpeg");
        const QString unavailable = engine::formatUnavailable(named->id());
        if (!unavailable.isEmpty())
            return cli::tr("--output-format %1: %2").arg(item.trimmed(), unavailable);
        if (options->formats.contains(named->id()))
            return cli::tr("--output-format names %1 twice").arg(item.trimmed());
        options->formats << named->id();
    }
    options->format = options->formats.first();
    return QString();
}

QString nameClashProblem(const CliOptions &options) {
    QHash<QString, QString> taken; // name -> the result that has it
    int result = 0;
    for (int size = 0; size < options.sizes.size(); ++size) {
        for (engine::OutputFormat format : options.formats) {
            const QString key = nameKey(options, size, result++, format);
            const QString which =
                cli::tr("size %1 as %2").arg(size + 1).arg(engine::formatSuffix(format));
            if (taken.contains(key))
                return cli::tr("--format %1 gives two results of a photo the same name "
                               "(%2 and %3); add %width% or %height%")
                    .arg(options.nameTemplate, taken.value(key), which);
            taken.insert(key, which);
        }
    }
    return QString();
}
