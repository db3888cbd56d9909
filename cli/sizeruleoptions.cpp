/*
 * Declares and reads the two options that size a result from its photo. addSizeRuleOptions has to
 * run, and the command line has to be parsed, before sizeRuleProblem is called. That function
 * picks the rule, turns away options that conflict with it, then lets valueProblem split the list
 * and check each item. An empty string means the usage is fine, any other text is the message to
 * show.
 */
#include "sizeruleoptions.h"

#include "clitranslation.h"

namespace {

// A percentage above 0 up to 1000 that is not lost at hundredths; 50% is 50.
bool readPercent(QString text, double *percent) {
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    bool ok = false;
    const double value = text.toDouble(&ok);
    // The range is tested as a negated "inside" so that NaN, for which both comparisons are false,
    // is refused too. At hundredths 0.004 rounds to 0 and is refused, while 0.006 rounds to 1 and
    // passes.
    if (!ok || !(value > 0 && value <= 1000) || qRound64(value * 100) < 1)
        return false;
    *percent = value;
    return true;
}

bool readEdge(const QString &text, double *edge) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 1 || value > engine::maxResultSide)
        return false;
    *edge = value;
    return true;
}

// A comma-separated list, one result size each.
QString valueProblem(const QCommandLineParser &parser, engine::SizeRule rule,
                     QList<double> *values) {
    const bool percent = rule == engine::SizeRule::Percent;
    const QString text =
        parser.value(percent ? QStringLiteral("scale") : QStringLiteral("long-edge"));
    // split keeps empty items, so "25,,50" or a trailing comma fails the number check instead of
    // being ignored. Values read before a bad item stay in the list, so it is complete only when
    // the result is empty.
    for (const QString &item : text.split(QLatin1Char(','))) {
        double value = 0;
        if (percent && !readPercent(item.trimmed(), &value))
            return cli::tr("--scale must be a percentage above 0 and at most 1000, "
                           "such as 50 or 12.5, or a list of them such as 25,50");
        if (!percent && !readEdge(item.trimmed(), &value))
            return cli::tr("--long-edge must be a whole number from 1 to 32000, or a "
                           "list of them such as 320,640,1280");
        *values << value;
    }
    return QString();
}

} // namespace

void addSizeRuleOptions(QCommandLineParser &parser) {
    parser.addOptions({
        {QStringLiteral("scale"),
         cli::tr("Scale each photo to this percentage of its own upright size, above 0 up "
                 "to 1000, such as 50 or 12.5 (counted to a hundredth). Each side is "
                 "rounded to the nearest pixel, halves up, and keeps at least 1; "
                 "%width% and %height% name the result's own size. A list such as 25,50 "
                 "makes a result of each size from one decode. Not with --width, "
                 "--height, --no-keep-aspect, --cut or --long-edge."),
         QStringLiteral("percent")},
        {QStringLiteral("long-edge"),
         cli::tr("Scale each photo so that its longer side is this many pixels, 1 to "
                 "32000; the other side follows, rounded as with --scale. A list such as "
                 "320,640,1280 makes a result of each size from one decode. Not with "
                 "--width, --height, --no-keep-aspect, --cut or --scale."),
         QStringLiteral("px")},
    });
}

// A size from the photo leaves no box to fit, stretch to or cut.
QString sizeRuleProblem(const QCommandLineParser &parser, engine::SizeRule *rule,
                        QList<double> *values) {
    const bool scale = parser.isSet(QStringLiteral("scale"));
    // With neither option given, rule and values are left untouched: the caller's initial values
    // are the default.
    if (!scale && !parser.isSet(QStringLiteral("long-edge")))
        return QString();
    const QString name = scale ? QStringLiteral("--scale") : QStringLiteral("--long-edge");
    const char *const others[] = {"long-edge", "width", "height", "no-keep-aspect", "cut"};
    for (const char *other : others) {
        // long-edge is in the list for the sake of --scale; when --long-edge is itself the rule it
        // has to be skipped, or it would exclude itself.
        if ((scale || qstrcmp(other, "long-edge") != 0) && parser.isSet(QLatin1String(other)))
            return cli::tr("%1 and --%2 exclude each other").arg(name, QLatin1String(other));
    }
    *rule = scale ? engine::SizeRule::Percent : engine::SizeRule::LongEdge;
    return valueProblem(parser, *rule, values);
}
