#pragma once

#include <QString>

class QTreeWidgetItem;
namespace engine {
struct ListedPhoto;
struct PhotoProbe;
} // namespace engine

// One row of the source list: a photo with its full upright size, its
// thumbnail and the content hash taken when it was added.
class TcSourceRow {
  public:
    // The row of a photo already read (on a pool thread) by the adding.
    static QTreeWidgetItem *create(const engine::ListedPhoto &photo);

    static QString path(const QTreeWidgetItem *row);
    static QString hash(const QTreeWidgetItem *row);
    // What the adding learnt of the photo, for the batch.
    static engine::PhotoProbe probe(const QTreeWidgetItem *row);
};
