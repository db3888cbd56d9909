#include "tcbatchrun.h"

#include "tcmaindialog.h"
#include "tcrunprogress.h"

#include <QCoreApplication>
#include <QWidget>

TcBatchRun::TcBatchRun(const QList<engine::BatchEntry> &entries,
                       const engine::BatchSettings &settings, QWidget *window)
    : TcRun(TcMainDialog::tr("Processing JPEG file(s)..."), int(entries.size()), window),
      // The question belongs to the progress: the window takes no input during the run.
      question(progress(), this), pipeline(entries, settings) {
    progress()->setWindowTitle(TcMainDialog::tr("Resizing file(s)"));
    connect(&pipeline, &engine::BatchPipeline::entryStarting, this, &TcBatchRun::entryStarting);
    connect(&pipeline, &engine::BatchPipeline::overwriteAsked, this, &TcBatchRun::ask);
    pipeline.setCancelCheck([this] { return progress()->isCancelled(); });
    // "Cancelling..." stays up until then: the results on their way are written.
    connect(&pipeline, &engine::BatchPipeline::finished, this, &TcBatchRun::finish);
}

TcBatchRun::~TcBatchRun() = default;

void TcBatchRun::start() {
    pipeline.start();
}

void TcBatchRun::entryStarting(int index, int count) {
    progress()->step(index + 1,
                     TcMainDialog::tr("Resizing JPEG file %1 of %2").arg(index + 1).arg(count));
}

void TcBatchRun::ask(const QString &path) {
    pipeline.answerOverwrite(question.confirmWrite(path));
}
