#include "tcbatchrun.h"

#include "tcrunprogress.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

QString text(const char *source) {
    return QCoreApplication::translate("TcMainDialog", source);
}

} // namespace

TcBatchRun::TcBatchRun(const QList<engine::BatchEntry> &entries,
                       const engine::BatchSettings &settings, QWidget *window)
    : QObject(window),
      progress(std::make_unique<TcRunProgress>(text("Processing JPEG file(s)..."),
                                               int(entries.size()),
                                               window->isVisible() ? window : nullptr)),
      // The question belongs to the progress: the window takes no input during the run.
      question(progress.get(), this), pipeline(entries, settings) {
    progress->setWindowTitle(text("Resizing file(s)"));
    connect(&pipeline, &engine::BatchPipeline::entryStarting, this, &TcBatchRun::entryStarting);
    connect(&pipeline, &engine::BatchPipeline::overwriteAsked, this, &TcBatchRun::ask);
    pipeline.setCancelCheck([this] { return progress->isCancelled(); });
    connect(&pipeline, &engine::BatchPipeline::finished, this, &TcBatchRun::finished);
}

TcBatchRun::~TcBatchRun() = default;

// After the window was disabled: a window of its own, so not disabled with it.
void TcBatchRun::start() {
    progress->setEnabled(true);
    progress->show();
    pipeline.start();
}

void TcBatchRun::entryStarting(int index, int count) {
    progress->step(index + 1, text("Resizing JPEG file %1 of %2").arg(index + 1).arg(count));
}

void TcBatchRun::ask(const QString &path) {
    pipeline.answerOverwrite(question.confirmWrite(path));
}

// "Cancelling..." stays up until here: the results on their way are written.
void TcBatchRun::finished() {
    progress.reset();
    emit ended();
}
