#pragma once

#include <cstdio>

// A one-line progress bar on a terminal, redrawn in place.
class ProgressBar {
  public:
    ProgressBar(std::FILE *terminal, int total) : terminal(terminal), total(total) {}

    void show(int done);
    // Leaves the bar's line, so that later text starts on a line of its own.
    void breakLine();

  private:
    std::FILE *terminal;
    int total;
    bool drawn = false;
};
