#pragma once

#include <QCoreApplication>
#include <QString>

namespace engine {

// The engine's words for the user (reasons, reports), translated in one context.
inline QString tr(const char *text) {
    return QCoreApplication::translate("engine", text);
}

} // namespace engine
