#include "clirun.h"
#include "sourceopen.h"
#include "tcmaindialog.h"
#include "testphotos.h"
#include "windowruns.h"

#include <QDirIterator>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>

// How often a photo is opened from its listing to its result: once by
// resizer-cli, a folder walk included (the walk reads it whole and the batch
// decodes those bytes); at most twice by the window from a folder dropped on it
// (the walk's read makes the row, the batch reads it again: the window keeps
// nothing between its runs).
class TestSourceOpens : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void opensPerPhoto_data();
    void opensPerPhoto();

  private:
    qint64 cliOpens(const QStringList &arguments, const QString &output) const;
    qint64 windowOpens(const QString &folder, const QString &output) const;
    QString at(const QString &relative) const { return QDir(root.path()).filePath(relative); }

    QTemporaryDir root;
    const QStringList photos{"album/a.jpg", "album/b.jpg", "album/2009/c.jpg"};
};

void TestSourceOpens::initTestCase() {
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath("album/2009"));
    for (const QString &photo : photos)
        QVERIFY(!writePhoto(QDir(root.path()), photo, QSize(64, 48)).isEmpty());
}

// resizer-cli tells its count when asked to by the environment.
qint64 TestSourceOpens::cliOpens(const QStringList &arguments, const QString &output) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("RESIZER_COUNT_OPENS", "1");
    const clirun::Outcome outcome =
        clirun::run(root.path(), arguments + QStringList{"-W", "32", "-H", "24", "-d", output},
                    QByteArray(), environment);
    const auto told = QRegularExpression("sources opened: (\\d+)").match(outcome.err);
    if (outcome.exitCode != 0 || !told.hasMatch())
        return -1;
    return told.captured(1).toLongLong();
}

// The folder dropped on the window as a file manager drops it, then Apply.
qint64 TestSourceOpens::windowOpens(const QString &folder, const QString &output) const {
    TcMainDialog dialog{QStringList()};
    dialog.show();
    const qint64 before = engine::sourceOpens();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(at(folder))});
    const QPoint point = dialog.rect().center();
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &enter);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &drop);
    auto *rows = dialog.findChild<QTreeWidget *>("treeWidget");
    if (!QTest::qWaitFor([&] { return rows->topLevelItemCount() == photos.size(); }) ||
        !waitUntilIdle(&dialog))
        return -1;
    dialog.findChild<QLineEdit *>("directoryLineEdit")->setText(output);
    QTest::mouseClick(dialog.findChild<QPushButton *>("applyPushButton"), Qt::LeftButton);
    return waitUntilIdle(&dialog) ? engine::sourceOpens() - before : -1;
}

void TestSourceOpens::opensPerPhoto_data() {
    QTest::addColumn<bool>("window");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<int>("opens"); // of each photo
    QTest::newRow("resizer-cli, photos listed") << false << photos << 1;
    QTest::newRow("resizer-cli, a folder walked") << false << QStringList{"-r", "album"} << 1;
    QTest::newRow("the window, a folder dropped") << true << QStringList{"album"} << 2;
}

void TestSourceOpens::opensPerPhoto() {
    QFETCH(bool, window);
    QFETCH(QStringList, given);
    QFETCH(int, opens);
    const QString output = at(QStringLiteral("out/%1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(output));
    const qint64 opened = window ? windowOpens(given.first(), output) : cliOpens(given, output);
    QStringList results;
    for (QDirIterator found(output, QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
        results << found.next();
    QCOMPARE(results.size(), photos.size());
    QCOMPARE(opened, qint64(opens) * photos.size());
}

QTEST_MAIN(TestSourceOpens)
#include "tst_sourceopens.moc"
