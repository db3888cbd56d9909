#include "tcaddrun.h"

#include "tcrunprogress.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

QString text(const char *source) {
    return QCoreApplication::translate("TcMainDialog", source);
}

} // namespace

TcAddRun::TcAddRun(const QStringList &paths, QWidget *window)
    : QObject(window),
      progress(std::make_unique<TcRunProgress>(text("Addind JPEG file(s)..."), int(paths.size()),
                                               window->isVisible() ? window : nullptr)),
      pipeline(paths) {
    progress->setWindowTitle(text("Adding file(s)"));
    connect(&pipeline, &engine::AddPipeline::pathStarting, this, &TcAddRun::pathStarting);
    connect(&pipeline, &engine::AddPipeline::rowRead, this, &TcAddRun::rowRead);
    pipeline.setCancelCheck([this] { return progress->isCancelled(); });
    connect(&pipeline, &engine::AddPipeline::finished, this, &TcAddRun::finished);
}

TcAddRun::~TcAddRun() = default;

void TcAddRun::setIsListed(const engine::AddPipeline::IsListed &callback) {
    pipeline.setIsListed(callback);
}

// After the window was disabled: a window of its own, so not disabled with it.
void TcAddRun::start() {
    progress->setEnabled(true);
    progress->show();
    pipeline.start();
}

// The counter counts rows added, not paths visited.
void TcAddRun::pathStarting(int added, int count) {
    progress->step(added, text("Addind JPEG file %1 of %2").arg(added + 1).arg(count));
}

void TcAddRun::finished() {
    progress.reset();
    emit ended();
}
