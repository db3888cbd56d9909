#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

// Answers every message box a run shows: the overwrite question with the next
// queued answer (No once the queue is empty), any other box with its default.
// Records what was asked, in order.
class MessageAnswerer : public QObject {
  public:
    explicit MessageAnswerer(QList<QMessageBox::StandardButton> answers = {}) : answers(answers) {
        connect(&timer, &QTimer::timeout, this, &MessageAnswerer::poll);
        timer.start(0);
    }

    QStringList questions;            // texts of the overwrite questions
    QStringList messages;             // texts of the other boxes
    std::function<void()> onQuestion; // runs before each overwrite question is answered
    std::function<void()> onMessage;  // runs before any other box is closed

  private:
    void poll() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == last)
            return;
        last = box;
        if (box->windowTitle() == QLatin1String("File Exists")) {
            questions << box->text();
            if (onQuestion)
                onQuestion();
            const auto answer = answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
            box->button(answer)->click();
        } else {
            messages << box->text();
            if (onMessage)
                onMessage();
            box->close();
        }
    }

    QList<QMessageBox::StandardButton> answers;
    QPointer<QMessageBox> last;
    QTimer timer;
};
