#pragma once

#include "batchsettings.h"

#include <QString>

// The choices of the More... dialog. They live as long as the window: nothing
// is stored, so every start begins from these defaults, with which the window
// writes exactly what it writes without them.
struct TcMoreOptions {
    // The dialog's choices that are the batch's own settings: format, effort,
    // filter, size rule and value (0 for the box), maxBytes, shrinkOnly,
    // stripLocation, keepMetadata and keepDate. The rest is the window's.
    engine::BatchSettings settings;
    bool smartCut = false;

    bool isDefault() const;
    // Smart in place of the window's cut method, where that crops.
    void applyTo(engine::BatchSettings *settings) const;
    // What differs from the defaults, in a few words; empty when nothing does.
    QString summary() const;
};
