#include "bytesize.h"

#include <QRegularExpression>

#include <cmath>

qint64 parseByteSize(const QString &text) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,15})(\\.\\d{1,6})?([kKmM]?)$"));
    const QRegularExpressionMatch match = form.match(text);
    // A fraction of a byte means nothing.
    if (!match.hasMatch() || (match.capturedLength(2) > 0 && match.capturedLength(3) == 0))
        return 0;
    const QString suffix = match.captured(3).toLower();
    const double unit = suffix == QLatin1String("k") ? 1e3 : suffix == QLatin1String("m") ? 1e6 : 1;
    // The nudge keeps 0.29k from flooring to 289 through binary rounding.
    const double value = (match.captured(1) + match.captured(2)).toDouble() * unit;
    const double bytes = std::floor(value + 1e-6);
    return bytes > 0 && bytes < 1e15 ? qint64(bytes) : 0;
}
