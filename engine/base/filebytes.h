#pragma once

#include "filearena.h"
#include "sourceopen.h"

#include <QByteArray>
#include <QString>

namespace engine {

// A whole file's bytes, read into a block of the block cache when the file is large, so that the
// next photo's read finds its memory in place. bytes() is valid for as long as this lives; copies
// of it must not outlive it. A probe's read kept for its decode (photo.h) is shared, so that the
// block goes back when the decode is through with it.
class FileBytes {
  public:
    // Read into room of arena where one is given, whatever the file's size.
    explicit FileBytes(const QString &path, FileArena *arena = nullptr);
    // Bytes already in memory, held as they are.
    explicit FileBytes(const QByteArray &bytes) : isOpen(true), view(bytes) {}
    ~FileBytes();
    FileBytes(const FileBytes &) = delete;
    FileBytes &operator=(const FileBytes &) = delete;

    bool opened() const { return isOpen; }
    // Why it was not opened.
    OpenFailure failure() const { return openFailure; }
    QString problem() const { return openFailureText(openFailure); }
    const QByteArray &bytes() const { return view; }
    // Whether they lie in a block of the block cache, which counts it as held.
    bool inBlock() const { return block || shared; }

  private:
    char *room(size_t size, FileArena *arena);

    void *block = nullptr; // its own, else shared with other files
    std::shared_ptr<void> shared;
    size_t blockSize = 0;
    bool isOpen = false;
    OpenFailure openFailure = OpenFailure::None;
    QByteArray view;
};

} // namespace engine
