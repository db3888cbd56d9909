#pragma once

#include "addpipeline.h"
#include "tcrun.h"

#include <QFutureWatcher>
#include <QStringList>

#include <atomic>
#include <memory>

class QWidget;

// One adding of paths to the main window's list, with its progress window.
// The rows come in list order; exec() returns once every path is taken or
// Cancel was seen. Dropped folders are first walked for their photos on a
// pool thread, behind the same progress window.
class TcAddRun : public TcRun {
    Q_OBJECT

  public:
    enum class Folders { AsPaths, Walked };

    TcAddRun(const QStringList &paths, QWidget *window, Folders folders = Folders::AsPaths);
    ~TcAddRun() override;

    void setIsListed(const engine::AddPipeline::IsListed &callback) { isListed = callback; }

  signals:
    void rowRead(const engine::ListedPhoto &photo);

  protected:
    void start() override;

  private:
    // What a walk found: its photos in order, and each one's probe and bytes.
    struct Walk {
        QStringList photos;
        engine::WalkedPhotos walked;
    };

    void walk();
    void add(const QStringList &photos, engine::WalkedPhotos walked = {});
    void pathStarting(int added, int count);

    QStringList paths;
    Folders folders;
    engine::AddPipeline::IsListed isListed;
    std::shared_ptr<std::atomic<bool>> stopWalk; // shared with the walk on the pool
    QFutureWatcher<Walk> walking;
    std::unique_ptr<engine::AddPipeline> pipeline;
};
