#include "tcfileexists.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

TcFileExists::TcFileExists(QWidget *questionParent, QObject *parent)
    : QObject(parent), questionParent(questionParent), lastAnswer(QMessageBox::NoButton) {}

namespace {

// Any other result of the box (none at all, say) keeps the file and asks again.
engine::OverwriteAnswers::Answer answerOf(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return engine::OverwriteAnswers::Yes;
    case QMessageBox::YesToAll:
        return engine::OverwriteAnswers::YesToAll;
    case QMessageBox::No:
        return engine::OverwriteAnswers::No;
    case QMessageBox::NoToAll:
        return engine::OverwriteAnswers::NoToAll;
    default:
        return engine::OverwriteAnswers::None;
    }
}

} // namespace

bool TcFileExists::confirmWrite(const QString &path) {
    if (!QFile::exists(path))
        return true;
    // When an earlier answer already settles it, no box appears and lastAnswer keeps the button of
    // the last question asked.
    if (answers.needsQuestion()) {
        lastAnswer = ask(QFileInfo(path).fileName());
        answers.take(answerOf(lastAnswer));
    }
    return answers.replaces();
}

// "Owerwrite?" is the question's own spelling: tests and translations match it as it stands.
int TcFileExists::ask(const QString &fileName) {
    return QMessageBox::question(questionParent, tr("File Exists"),
                                 tr("File '%1' already exists.\nOwerwrite?").arg(fileName),
                                 QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No |
                                     QMessageBox::NoToAll,
                                 QMessageBox::No);
}
