#include "bytesize.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Bytes in a unit, any case; 0 for none known.
double unitBytes(const QString &unit) {
    const QString name = unit.toLower();
    if (name.isEmpty() || name == QLatin1String("b"))
        return 1;
    if (name == QLatin1String("k") || name == QLatin1String("kb"))
        return 1e3;
    if (name == QLatin1String("m") || name == QLatin1String("mb"))
        return 1e6;
    if (name == QLatin1String("kib"))
        return 1024;
    return name == QLatin1String("mib") ? 1024 * 1024 : 0;
}

} // namespace

qint64 parseByteSize(const QString &text) {
    static const QRegularExpression form(
        QStringLiteral("^(\\d{1,15})(\\.\\d{1,6})?([a-z]{0,3})$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    const double unit = match.hasMatch() ? unitBytes(match.captured(3)) : 0;
    // A fraction of a byte means nothing.
    if (unit == 0 || (match.capturedLength(2) > 0 && unit == 1))
        return 0;
    // The nudge keeps 0.29k from flooring to 289 through binary rounding.
    const double value = (match.captured(1) + match.captured(2)).toDouble() * unit;
    const double bytes = std::floor(value + 1e-6);
    return bytes > 0 && bytes < 1e15 ? qint64(bytes) : 0;
}
