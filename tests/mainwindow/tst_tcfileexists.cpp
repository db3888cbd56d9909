/*
 * Checks how confirmWrite decides whether a path may be written, both when the file exists and
 * when it does not. For an existing file, a zero-delay timer queued before the call fires inside
 * the message box's own event loop, copies what the box shows into locals and clicks the button of
 * the current data row. The copies, the returned decision and lastAnswer are compared once
 * confirmWrite has returned.
 */
#include "enginefixtures.h"
#include "tcfileexists.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestTcFileExists : public QObject {
    Q_OBJECT

  private slots:
    void question_data();
    void question();
    void noQuestionForNewFile();
};

void TestTcFileExists::question_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("confirmed");

    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("Yes to All") << int(QMessageBox::YesToAll) << true;
    QTest::newRow("No") << int(QMessageBox::No) << false;
    QTest::newRow("No to All") << int(QMessageBox::NoToAll) << false;
}

void TestTcFileExists::question() {
    QFETCH(int, button);
    QFETCH(bool, confirmed);

    QTemporaryDir dir;
    const QString path = dir.filePath("IMG_0001_150x150.jpg");
    // The file has to be on disk, since its presence is what makes confirmWrite ask.
    QVERIFY(fixtures::writeBytes(path, "old"));
    QWidget window;
    TcFileExists fileExists(&window, &window);
    QCOMPARE(fileExists.lastAnswer, int(QMessageBox::NoButton));

    QString title, text;
    int buttons = 0, defaultButton = 0;
    QWidget *parent = nullptr;
    // Queued before confirmWrite because that call blocks until the box is answered. The captured
    // locals outlive it, so the checks below can read them.
    QTimer::singleShot(0, this, [&] {
        auto box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        buttons = box->standardButtons();
        defaultButton = box->standardButton(box->defaultButton());
        parent = box->parentWidget();
        box->button(QMessageBox::StandardButton(button))->click();
    });
    QCOMPARE(fileExists.confirmWrite(path), confirmed);
    QCOMPARE(fileExists.lastAnswer, button);
    QCOMPARE(title, QString("File Exists"));
    QCOMPARE(text, QString("File 'IMG_0001_150x150.jpg' already exists.\nOwerwrite?"));
    QCOMPARE(buttons, int(QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No |
                          QMessageBox::NoToAll));
    QCOMPARE(defaultButton, int(QMessageBox::No));
    QCOMPARE(parent, &window);
}

void TestTcFileExists::noQuestionForNewFile() {
    QTemporaryDir dir;
    TcFileExists fileExists(nullptr, nullptr);
    // No timer is set up here, so a box opened by mistake would wait with nobody to click it.
    QVERIFY(fileExists.confirmWrite(dir.filePath("new.jpg")));
    QCOMPARE(fileExists.lastAnswer, int(QMessageBox::NoButton));
}

QTEST_MAIN(TestTcFileExists)
#include "tst_tcfileexists.moc"
