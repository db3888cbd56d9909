#pragma once

#include "writeresult.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace engine {

class SourceGuard;

// Where results go unless a folder is chosen: the photos' common folder
// (absolute, with forward slashes), else the home folder.
QString defaultOutputFolder(const QStringList &photos);

// A folder results are put in, opened once: a path inside it is reached from
// the folder opened, so that a result goes into this very folder even when its
// path is renamed or replaced by a link meanwhile. Where a result is put in
// place it is checked again: it never replaces a source, nor a file that came
// after the question of replacing was settled. Paths outside the folder are
// opened when they are used. Safe to use from several threads.
class OutputFolder {
  public:
    explicit OutputFolder(const QString &path, const SourceGuard *sources = nullptr);
    ~OutputFolder();
    OutputFolder(const OutputFolder &) = delete;
    OutputFolder &operator=(const OutputFolder &) = delete;

    // Something, file, folder or link, has that path.
    bool exists(const QString &file) const;
    // What the path names in this folder is a source, or a link to one.
    bool holdsSource(const QString &file) const;
    // Makes the folder and any missing above it; empty, or why it cannot be made.
    QString makeFolder(const QString &folder) const;
    // Writes the bytes beside the file and renames them over it only when
    // complete; nothing half-written stays. Without replace, a file that is
    // there by then is kept. A valid modified becomes the modification time.
    WriteResult put(const QString &file, const QByteArray &bytes, const QDateTime &modified,
                    bool replace) const;

  private:
    // The path from the folder opened, or empty when the path lies outside it.
    QString inside(const QString &path) const;
    void open();
    void close();

    QString root; // absolute and clean
    const SourceGuard *sources;
    qintptr handle = -1; // the platform's handle of the folder opened
};

} // namespace engine
