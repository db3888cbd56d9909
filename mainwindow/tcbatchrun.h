#pragma once

#include "batchpipeline.h"
#include "tcfileexists.h"

#include <QObject>

#include <memory>

class TcRunProgress;
class QWidget;

// One batch run of the main window: the engine's run with its progress window
// and the overwrite question. Everything happens in the window's own event
// loop; ended() comes once the run has really ended.
class TcBatchRun : public QObject {
    Q_OBJECT

  public:
    TcBatchRun(const QList<engine::BatchEntry> &entries, const engine::BatchSettings &settings,
               QWidget *window);
    ~TcBatchRun() override;

    void start();
    engine::BatchReport report() const { return pipeline.report(); }

  signals:
    void ended();

  private:
    void entryStarting(int index, int count);
    void ask(const QString &path);
    void finished();

    std::unique_ptr<TcRunProgress> progress; // without a parent at times
    TcFileExists question;
    engine::BatchPipeline pipeline;
};
