/*
 * Routes the Cancel button, reject() and direct calls into requestCancel(), which reports the
 * cancelling once and leaves the window open for its owner to destroy.
 */
#include "tcrunprogress.h"

#include <QProgressBar>
#include <QPushButton>

TcRunProgress::TcRunProgress(const QString &label, int maximum, QWidget *parent)
    : QProgressDialog(label, tr("Cancel"), 0, maximum, parent), bar(new QProgressBar(this)) {
    // Our own bar is set directly: the dialog's setValue would process events
    // inside the run's step.
    bar->setRange(0, maximum);
    setBar(bar);
    setWindowModality(Qt::WindowModal);
    setAutoReset(false);
    setAutoClose(false);
    // The dialog's own cancel() would hide the window, which has to stay until the run ends.
    disconnect(this, &QProgressDialog::canceled, this, &QProgressDialog::cancel);
    connect(this, &QProgressDialog::canceled, this, &TcRunProgress::requestCancel);
}

void TcRunProgress::step(int value, const QString &label) {
    if (isCancelled())
        return;
    bar->setValue(value);
    setLabelText(label);
}

void TcRunProgress::reject() {
    requestCancel();
}

void TcRunProgress::requestCancel() {
    if (cancelled)
        return;
    // Set before the signal, so a slot that calls back here returns at once.
    cancelled = true;
    setLabelText(tr("Cancelling..."));
    if (auto *button = findChild<QPushButton *>())
        button->setEnabled(false);
    emit cancelRequested();
}
