#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace engine {

// What one row of the source list holds.
struct ListedPhoto {
    QString path;
    QSize fullSize;
    QImage thumbnail;
    QString hash;
};

// Adding paths to the source list on every core: reading, thumbnails and
// hashes run on a thread pool, while the calling thread takes the paths in
// order for the progress and Cancel callback, the duplicate test and the new
// rows, exactly as adding one path after the other would.
class AddPipeline {
  public:
    // Called once per path before it is taken, with the rows added so far; false cancels.
    using PathStarting = std::function<bool(int added, int count)>;
    using IsListed = std::function<bool(const QString &path)>;
    using AddRow = std::function<void(const ListedPhoto &photo)>;

    explicit AddPipeline(const QStringList &paths) : paths(paths) {}

    void setPathStarting(const PathStarting &callback) { pathStarting = callback; }
    void setIsListed(const IsListed &callback) { isListed = callback; }
    void setAddRow(const AddRow &callback) { addRow = callback; }
    void setJobs(int count) { jobs = count; } // 0: one per core

    // The number of rows added.
    int run();

    // One path read as a row would show it; readable false when it is no row.
    struct Read {
        bool readable = false;
        ListedPhoto photo;
    };
    static Read readPath(const QString &path);

  private:
    QList<bool> listedBefore() const;

    QStringList paths;
    PathStarting pathStarting;
    IsListed isListed;
    AddRow addRow;
    int jobs = 0;
};

} // namespace engine
