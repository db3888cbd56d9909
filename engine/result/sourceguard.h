#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace engine {

// Knows the files of a batch's sources, so that no result is written over
// one of them: not by the same path, nor through a symbolic or hard link.
class SourceGuard {
  public:
    explicit SourceGuard(const QStringList &sourcePaths);

    bool namesSource(const QString &outputPath) const;
    // Whether a file of that identity (fileid.h) is a source.
    bool isSource(const QString &fileId) const { return fileIds.contains(fileId); }

  private:
    QSet<QString> canonicalPaths;
    QSet<QString> fileIds;
};

} // namespace engine
