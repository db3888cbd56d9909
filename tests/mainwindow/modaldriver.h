#pragma once

#include <QApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Modal windows run their own event loop; a test answers them from a timer
// that waits for the next modal window of the wanted kind.
template <typename Window> void whenModal(std::function<void(Window *)> answer) {
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (!window || !window->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(window);
    });
    timer->start();
}

// Runs action once a progress window's label reads text.
inline void whenProgressReads(const QString &text,
                              const std::function<void(QProgressDialog *)> &action) {
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(window);
            if (!progress || !progress->isVisible() || progress->labelText() != text)
                continue;
            timer->deleteLater();
            timer->stop();
            action(progress);
            return;
        }
    });
    timer->start(0);
}

// Cancels the progress window once its label reads text, by its Cancel button,
// Escape or closing the window (how: "button", "escape", "close"), then, after
// delay, does next: a user who cancels and goes on at once. With no delay,
// next comes before any event, while the run is surely still ending.
inline void cancelThen(const QString &text, int delay, const std::function<void()> &next,
                       const QString &how = QStringLiteral("button")) {
    whenProgressReads(text, [=](QProgressDialog *progress) {
        if (how == QLatin1String("escape"))
            QTest::keyClick(progress, Qt::Key_Escape);
        else if (how == QLatin1String("close"))
            progress->close();
        else
            QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
        if (delay > 0)
            QTest::qWait(delay);
        next();
    });
}
