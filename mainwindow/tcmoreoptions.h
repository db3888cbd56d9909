#pragma once

#include "batchsettings.h"

#include <QString>

// The choices of the More... dialog. They live as long as the window: nothing
// is stored, so every start begins from these defaults, with which the window
// writes exactly what it writes without them.
struct TcMoreOptions {
    engine::OutputFormat format = engine::OutputFormat::Jpeg;
    int effort = -1; // -1: the format's standard one
    engine::ResizeFilter filter = engine::ResizeFilter::Smooth;
    engine::SizeRule sizeRule = engine::SizeRule::Box;
    int sizeValue = 0; // the percent, or the long edge in pixels
    bool smartCut = false;
    int maxKiloBytes = 0; // 0: no limit
    bool shrinkOnly = false;
    bool stripLocation = false;
    bool stripMetadata = false;
    bool keepDate = false;

    bool isDefault() const;
    // The batch's settings as resizer-cli makes them from the same choices.
    void applyTo(engine::BatchSettings *settings) const;
    // What differs from the defaults, in a few words; empty when nothing does.
    QString summary() const;
};
