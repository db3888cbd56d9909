#pragma once

#include <QString>

#include <cstdarg>

namespace engine {

// What the image libraries say while a photo is read on this thread (libtiff's
// handlers, Qt's image readers, libpng): a message of damaged data or an error
// marks the read as corrupt, as libjpeg's warnings do a JPEG's; the rest (an
// unknown tag skipped, a profile's odd name) are dropped, as libjpeg's are.
// Outside a read each message becomes a line of our own, named by its library.
class LibraryMessages {
  public:
    LibraryMessages();
    ~LibraryMessages();
    LibraryMessages(const LibraryMessages &) = delete;
    LibraryMessages &operator=(const LibraryMessages &) = delete;

    // A library told of damaged data, or failed, since this read began.
    bool corrupt() const { return damaged; }
    // From a library's handler, on the thread it reads on; failed: an error, not a warning.
    static void note(const char *library, const QString &message, bool failed);
    // Qt's message handler, taking what Qt says during a read and handing the
    // rest on to the handler it replaced; part of initialise(). Installed again
    // over a handler put in place since (Qt Test's), until uninstall() puts that back.
    static void install();
    static void uninstall();

  private:
    LibraryMessages *outer;
    bool damaged = false;
};

// Whether a library's message tells of damaged data rather than of something it skipped.
bool tellsOfDamage(const QString &message);

// libtiff's warnings and errors sent to LibraryMessages::note; called before a TIFF is read.
void listenToLibtiff();
// What a libtiff handler is given, noted as one text with its module first.
void noteTiffMessage(const char *module, const char *format, va_list args, bool failed);

} // namespace engine
