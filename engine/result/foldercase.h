#pragma once

#include <QHash>
#include <QString>

namespace engine {

// How output folders compare file names, asked of each folder once. NTFS,
// vfat and exFAT ignore case: IMG_1.jpg and img_1.jpg are one file there, so
// two results by those names must wait for each other like two of one name.
class FolderCase {
  public:
    // The path as its folder compares names: case-folded where the folder
    // ignores case. A folder that cannot be asked yet (it does not exist, or
    // takes no file) counts as the platform's usual kind, and is asked again.
    QString key(const QString &path);

  private:
    QHash<QString, bool> ignoresCase; // folder -> its answer
};

} // namespace engine
