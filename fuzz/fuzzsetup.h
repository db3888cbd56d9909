#pragma once

#include "initialise.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

// What every target's input is first: the bytes as a Qt array, without a copy.
inline QByteArray fuzzBytes(const uint8_t *data, size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The engine's process-wide set-up, as each program's main makes it.
inline void fuzzInitialise() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    engine::initialise();
}
