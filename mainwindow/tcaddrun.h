#pragma once

#include "addpipeline.h"

#include <QObject>

#include <memory>

class TcRunProgress;
class QWidget;

// One adding of paths to the main window's list, with its progress window.
// The rows come in list order from the window's own event loop; ended()
// comes once every path is taken or Cancel was seen.
class TcAddRun : public QObject {
    Q_OBJECT

  public:
    // The progress stands alone while the window is not shown (at start-up).
    TcAddRun(const QStringList &paths, QWidget *window);
    ~TcAddRun() override;

    void setIsListed(const engine::AddPipeline::IsListed &callback);
    void start();

  signals:
    void rowRead(const engine::ListedPhoto &photo);
    void ended();

  private:
    void pathStarting(int added, int count);
    void finished();

    std::unique_ptr<TcRunProgress> progress; // without a parent at times
    engine::AddPipeline pipeline;
};
