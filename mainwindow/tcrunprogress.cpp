#include "tcrunprogress.h"

#include <QCoreApplication>
#include <QPushButton>

TcRunProgress::TcRunProgress(const QString &label, int maximum, QWidget *parent)
    : QProgressDialog(label, tr("Cancel"), 0, maximum, parent) {
    setWindowModality(Qt::WindowModal);
    // Reaching the maximum at the last step would reset the window and drop a
    // Cancel pressed just before it.
    setAutoReset(false);
    setAutoClose(false);
    disconnect(this, &QProgressDialog::canceled, this, &QProgressDialog::cancel);
    connect(this, &QProgressDialog::canceled, this, &TcRunProgress::requestCancel);
}

bool TcRunProgress::goOn(int value, const QString &label) {
    if (!isCancelled()) {
        setValue(value);
        setLabelText(label);
    }
    QCoreApplication::processEvents();
    return !isCancelled();
}

void TcRunProgress::reject() {
    requestCancel();
}

void TcRunProgress::requestCancel() {
    if (cancelled)
        return;
    cancelled = true;
    setLabelText(tr("Cancelling..."));
    if (auto *button = findChild<QPushButton *>())
        button->setEnabled(false);
}
