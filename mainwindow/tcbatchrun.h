#pragma once

#include "batchpipeline.h"
#include "tcfileexists.h"
#include "tcrun.h"

class QWidget;

// One batch run of the main window: the engine's run with its progress window
// and the overwrite question; exec() returns once the run has really ended.
class TcBatchRun : public TcRun {
    Q_OBJECT

  public:
    TcBatchRun(const QList<engine::BatchEntry> &entries, const engine::BatchSettings &settings,
               QWidget *window);
    ~TcBatchRun() override;

    engine::BatchReport report() const { return pipeline.report(); }

  protected:
    void start() override;

  private:
    void entryStarting(int index, int count);
    void ask(const QString &path);

    TcFileExists question;
    engine::BatchPipeline pipeline;
};
