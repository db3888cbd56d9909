/*
 * Asks the user before an existing file is overwritten and keeps the last answer in the object, so
 * a "to all" choice holds for as long as the object lives.
 */
#include "tcfileexists.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

TcFileExists::TcFileExists(QWidget *questionParent, QObject *parent)
    : QObject(parent), questionParent(questionParent), lastAnswer(QMessageBox::NoButton) {}

bool TcFileExists::confirmWrite(const QString &path) {
    if (!QFile::exists(path))
        return true;
    // Only the "to all" answers stick: after a plain Yes or No the next existing file is asked
    // about again.
    if (lastAnswer != QMessageBox::YesToAll && lastAnswer != QMessageBox::NoToAll)
        lastAnswer = ask(QFileInfo(path).fileName());
    return lastAnswer == QMessageBox::Yes || lastAnswer == QMessageBox::YesToAll;
}

int TcFileExists::ask(const QString &fileName) {
    return QMessageBox::question(questionParent, tr("File Exists"),
                                 tr("File '%1' already exists.\nOwerwrite?").arg(fileName),
                                 QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No |
                                     QMessageBox::NoToAll,
                                 QMessageBox::No);
}
