#include "tcmoreoptions.h"

#include "tcmoreoptionsdialog.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Smart places a crop, so it applies only where the cut method crops.
engine::CutMethod cutWith(engine::CutMethod method, bool smart) {
    return smart && method != engine::CutMethod::Without ? engine::CutMethod::Smart : method;
}

QString sizeRuleSummary(engine::SizeRule rule, int value) {
    if (rule == engine::SizeRule::Percent)
        return TcMoreOptionsDialog::tr("%1 %").arg(value);
    if (rule == engine::SizeRule::LongEdge)
        return TcMoreOptionsDialog::tr("long edge %1 px").arg(value);
    return QString();
}

} // namespace

bool TcMoreOptions::isDefault() const {
    return summary().isEmpty();
}

void TcMoreOptions::applyTo(engine::BatchSettings *settings) const {
    settings->format = format;
    settings->effort = effort;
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
    if (effort >= 0)
        parts << TcMoreOptionsDialog::tr("effort %1").arg(effort);
    if (filter == engine::ResizeFilter::Lanczos)
        parts << TcMoreOptionsDialog::tr("Sharp");
    parts << sizeRuleSummary(sizeRule, sizeValue);
    if (smartCut)
        parts << TcMoreOptionsDialog::tr("Smart crop");
    if (maxKiloBytes > 0)
        parts << TcMoreOptionsDialog::tr("at most %1 kB").arg(maxKiloBytes);
    if (shrinkOnly)
        parts << TcMoreOptionsDialog::tr("shrink only");
    if (stripMetadata)
        parts << TcMoreOptionsDialog::tr("no metadata");
    else if (stripLocation)
        parts << TcMoreOptionsDialog::tr("no location");
    if (keepDate)
        parts << TcMoreOptionsDialog::tr("date kept");
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}
