#pragma once

#include <QProgressDialog>

class QProgressBar;

// The progress window of a run in the main window. Cancel (the button, Escape
// or closing the window) does not hide it: it says that the run is ending and
// stays until the run has really ended (the item in progress is finished).
class TcRunProgress : public QProgressDialog {
    Q_OBJECT

  public:
    TcRunProgress(const QString &label, int maximum, QWidget *parent);

    bool isCancelled() const { return cancelled || wasCanceled(); }
    // Shows the step of a run, unless it is being cancelled.
    void step(int value, const QString &label);

    // As the Cancel button does; also when the main window is closed.
    void requestCancel();

  signals:
    void cancelRequested();

  public slots:
    void reject() override;

  private:
    QProgressBar *bar;
    bool cancelled = false;
};
