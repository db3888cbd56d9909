#include "tcmoreoptions.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString text(const char *source) {
    return QCoreApplication::translate("TcMoreOptionsDialog", source);
}

// Smart places a crop, so it applies only where the cut method crops.
engine::CutMethod cutWith(engine::CutMethod method, bool smart) {
    return smart && method != engine::CutMethod::Without ? engine::CutMethod::Smart : method;
}

QString sizeRuleSummary(engine::SizeRule rule, int value) {
    if (rule == engine::SizeRule::Percent)
        return text("%1 %").arg(value);
    if (rule == engine::SizeRule::LongEdge)
        return text("long edge %1 px").arg(value);
    return QString();
}

} // namespace

bool TcMoreOptions::isDefault() const {
    return summary().isEmpty();
}

void TcMoreOptions::applyTo(engine::BatchSettings *settings) const {
    settings->format = format;
    settings->filter = filter;
    settings->sizeRule = sizeRule;
    settings->sizeValue = sizeRule == engine::SizeRule::Box ? 0 : sizeValue;
    if (settings->keepAspect)
        settings->cutMethod = cutWith(settings->cutMethod, smartCut);
    settings->maxBytes = qint64(maxKiloBytes) * 1000;
    settings->shrinkOnly = shrinkOnly;
    settings->stripLocation = stripLocation;
    settings->keepMetadata = !stripMetadata;
    settings->keepDate = keepDate;
}

QString TcMoreOptions::summary() const {
    QStringList parts;
    if (format != engine::OutputFormat::Jpeg)
        parts << engine::formatName(format);
    if (filter == engine::ResizeFilter::Lanczos)
        parts << text("Sharp");
    parts << sizeRuleSummary(sizeRule, sizeValue);
    if (smartCut)
        parts << text("Smart crop");
    if (maxKiloBytes > 0)
        parts << text("at most %1 kB").arg(maxKiloBytes);
    if (shrinkOnly)
        parts << text("shrink only");
    if (stripMetadata)
        parts << text("no metadata");
    else if (stripLocation)
        parts << text("no location");
    if (keepDate)
        parts << text("date kept");
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}
