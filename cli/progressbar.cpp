/*
 * Redraws the bar from a carriage return; breakLine ends that line once per drawing.
 */
#include "progressbar.h"

#include <string>

void ProgressBar::show(int done) {
    const int width = 40;
    // With a total of 8, done 2 fills 2 * 40 / 8 = 10 marks; a total of 0 gives a full bar instead
    // of a division by zero.
    const int filled = total > 0 ? done * width / total : width;
    const std::string bar = std::string(filled, '#') + std::string(width - filled, '.');
    std::fprintf(terminal, "\r[%s] %d/%d", bar.c_str(), done, total);
    std::fflush(terminal);
    drawn = true;
}

void ProgressBar::breakLine() {
    if (drawn)
        std::fputc('\n', terminal);
    drawn = false;
}
