#pragma once

#include <QtGlobal>

// The process-wide pseudo-random source behind the "Random" cut method.
// One seed gives one sequence, so two starts in the same millisecond crop alike.
void seedRandom(quint32 seed);

// A value drawn uniformly from 0 to 32767 inclusive.
int drawRandom();
