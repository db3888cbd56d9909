#include "tcrun.h"

#include "tcrunprogress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QWidget>

TcRun::TcRun(const QString &label, int steps, QWidget *window)
    : window(window), progressWindow(std::make_unique<TcRunProgress>(
                          label, steps, window->isVisible() ? window : nullptr)) {}

TcRun::~TcRun() = default;

void TcRun::exec() {
    const bool shown = window->isVisible();
    // Until the run has stopped, closing the window must not end the program:
    // the results on their way are still written.
    const bool quitOnClose = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    window->installEventFilter(this);
    // A window of its own, so not disabled with the main window.
    progressWindow->setEnabled(true);
    progressWindow->show();
    start();
    waitForEnd();
    window->removeEventFilter(this);
    QApplication::setQuitOnLastWindowClosed(quitOnClose);
    if (quitOnClose && shown && !window->isVisible())
        QApplication::quit();
}

void TcRun::waitForEnd() {
    QEventLoop loop;
    connect(this, &TcRun::ended, &loop, &QEventLoop::quit);
    if (!done)
        loop.exec(QEventLoop::DialogExec);
    // The application was told to quit: no loop runs any more, yet the run ends.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TcRun::finish() {
    progressWindow.reset();
    done = true;
    emit ended();
}

bool TcRun::eventFilter(QObject *watched, QEvent *event) {
    if (watched == window && event->type() == QEvent::Close && progressWindow)
        progressWindow->requestCancel();
    return QObject::eventFilter(watched, event);
}
