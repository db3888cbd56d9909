#pragma once

#include <QCoreApplication>
#include <QString>

namespace cli {

// resizer-cli's words for the user (its help, usage errors and messages),
// translated in one context.
inline QString tr(const char *text) {
    return QCoreApplication::translate("cli", text);
}

} // namespace cli
