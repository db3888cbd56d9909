#pragma once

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
    explicit FileBytes(const QString &path);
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
    bool inBlock() const { return block != nullptr; }

  private:
    void *block = nullptr;
    size_t blockSize = 0;
    bool isOpen = false;
    OpenFailure openFailure = OpenFailure::None;
    QByteArray view;
};

} // namespace engine
