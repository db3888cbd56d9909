#pragma once

namespace engine {

// The process-wide set-up the engine needs before any photo is read, on any
// thread: Qt's allocation limit raised for the largest photos, and libheif's
// plug-ins loaded for decoding and encoding alike. Called once by each program's
// main (and the tests' that read photos), before its first thread starts;
// calling it again does nothing.
void initialise();

} // namespace engine
