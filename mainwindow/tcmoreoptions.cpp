/*
 * Works out what the dialog's choices mean outside it: the cut method they give a batch, and a
 * short text of whatever differs from the defaults. That text is also the test for being default,
 * so a choice that leaves no words in it counts as unchanged.
 */
#include "tcmoreoptions.h"

#include "tcmoreoptionsdialog.h"
#include "writeformats.h"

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
    // Without the aspect kept, the cut method stays as the caller set it; no other choice is
    // copied into settings here.
    if (settings->keepAspect)
        settings->cutMethod = cutWith(settings->cutMethod, smartCut);
}

QString TcMoreOptions::summary() const {
    QStringList parts;
    if (settings.format != engine::OutputFormat::Jpeg)
        parts << engine::formatName(settings.format);
    if (settings.effort >= 0)
        parts << TcMoreOptionsDialog::tr("effort %1").arg(settings.effort);
    if (settings.filter == engine::ResizeFilter::Lanczos)
        parts << TcMoreOptionsDialog::tr("Sharp");
    parts << sizeRuleSummary(settings.sizeRule, int(settings.sizeValue));
    if (smartCut)
        parts << TcMoreOptionsDialog::tr("Smart crop");
    if (settings.maxBytes > 0)
        parts << TcMoreOptionsDialog::tr("at most %1 kB").arg(settings.maxBytes / 1000);
    if (settings.shrinkOnly)
        parts << TcMoreOptionsDialog::tr("shrink only");
    // Location is named only while metadata is kept, since dropping all of it takes the location
    // along.
    if (!settings.keepMetadata)
        parts << TcMoreOptionsDialog::tr("no metadata");
    else if (settings.stripLocation)
        parts << TcMoreOptionsDialog::tr("no location");
    if (settings.keepDate)
        parts << TcMoreOptionsDialog::tr("date kept");
    // Under the Box rule the size part is empty; left in, Sharp alone would read "Sharp, ".
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}
