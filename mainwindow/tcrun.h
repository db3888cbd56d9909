#pragma once

#include <QObject>

#include <memory>

class TcRunProgress;
class QWidget;

// Work that the main window starts and waits for behind a window-modal progress
// window: the adding of paths or the batch run. The engine does the work from
// events; exec() is where the window waits for it, as a dialog's exec waits.
class TcRun : public QObject {
    Q_OBJECT

  public:
    // The progress stands alone while the window is not shown (at start-up).
    TcRun(const QString &label, int steps, QWidget *window);
    ~TcRun() override;

    // Shows the progress, starts the work and returns once it has ended. Closing
    // the window meanwhile cancels the run; the program then ends after it.
    void exec();

  signals:
    void ended();

  protected:
    virtual void start() = 0;
    TcRunProgress *progress() const { return progressWindow.get(); }
    // Called once the work has really ended.
    void finish();

  private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void waitForEnd();

    QWidget *window;
    std::unique_ptr<TcRunProgress> progressWindow; // without a parent at times
    bool done = false;
};
