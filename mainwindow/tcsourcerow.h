#pragma once

#include <QString>

class QTreeWidgetItem;

// One row of the source list: a photo with its full upright size, its
// thumbnail and the content hash taken when it was added.
class TcSourceRow {
  public:
    // nullptr when the path is not a readable JPEG file.
    static QTreeWidgetItem *create(const QString &path);

    static QString path(const QTreeWidgetItem *row);
    static QString hash(const QTreeWidgetItem *row);
};
