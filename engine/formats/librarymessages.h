#pragma once

#include <QString>

namespace engine {

// What the image libraries say while a photo is read on this thread (libtiff's
// handlers, Qt's image readers and the libpng under them): a message of damaged
// data marks the read as corrupt, as libjpeg's warnings do a JPEG's; the rest
// become lines of our own, named by their library. Outside a read nothing is
// held back: each message becomes such a line.
class LibraryMessages {
  public:
    LibraryMessages();
    ~LibraryMessages();
    LibraryMessages(const LibraryMessages &) = delete;
    LibraryMessages &operator=(const LibraryMessages &) = delete;

    // A library told of damaged data, or failed, since this read began.
    bool corrupt() const { return damaged; }
    // Its other messages are dropped, not passed on (a probe's: the decode says them again).
    void keepQuiet() { quiet = true; }

    // From a library's handler, on the thread it reads on; failed: an error, not a warning.
    static void note(const char *library, const QString &message, bool failed);
    // Qt's message handler, taking the image readers' messages; part of initialise().
    static void install();

  private:
    LibraryMessages *outer;
    bool damaged = false;
    bool quiet = false;
};

// Whether a library's message tells of damaged data rather than of something it skipped.
bool tellsOfDamage(const QString &message);

// libtiff's warnings and errors sent to LibraryMessages::note; called before a TIFF is read.
void listenToLibtiff();

} // namespace engine
