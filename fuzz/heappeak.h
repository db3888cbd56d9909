#pragma once

#include <QtGlobal>

// The most heap a stretch of a fuzz target held above what it started with, as
// the sanitizer's allocator counts it (large blocks mapped outside malloc are not
// seen); -1 in a build without ASan, which has no such count.
class HeapPeak {
  public:
    HeapPeak();
    qint64 bytes() const;

  private:
    qint64 start = 0;
};
