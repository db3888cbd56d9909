/*
 * Runs the main window over small photos in temporary folders and checks the rows listed, the
 * files written and the windows still visible. Because the operations block their caller, a test
 * first arms what is to happen during one (a cancel, a close, an answer to a question), then
 * starts it, then reads the result. Cancels are tied to a progress label such as "3 of 4", which
 * fixes how many entries are finished by then. Folders and dialog are members, renewed for each
 * data row.
 */
#include "enginetestmain.h"
#include "messageanswerer.h"
#include "modaldriver.h"
#include "tcmaindialog.h"
#include "testphotos.h"

#include "../engine/enginefixtures.h"

#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {
using fixtures::contentOf;
using fixtures::writeBytes;

// Differs from what a resize writes, so a changed content proves that the existing result was
// replaced.
const QByteArray oldContent("an older file");

// Qt lists hidden top-level widgets too, hence the visibility test. Progress windows and message
// boxes count as much as the main window.
bool anyWindowShown() {
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            return true;
    }
    return false;
}
// The entry in progress when Cancel is seen may still be finished; none after it is begun.
bool writtenUpTo(const QStringList &actual, const QStringList &expected, bool cancelled) {
    if (!cancelled)
        return actual == expected;
    // With p1 and p2 expected, a cancelled run passes with p1, p2 or with p1, p2, p3. It fails
    // with p1 alone, since both were finished before the cancel, and with all four, since p4 was
    // begun after it.
    return actual.mid(0, expected.size()) == expected && actual.size() <= expected.size() + 1;
}
} // namespace

// What the window's operations have done by the time they return: the
// constructor, adding and the batch run each wait for their own work, so
// these tests look at the state at once and never wait.
class TestWindowContract : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void constructor_data();
    void constructor();
    void adding_data();
    void adding();
    void running_data();
    void running();
    void closingCancels_data();
    void closingCancels();
    void closedDuringRunEndsProgramAfterIt();

  private:
    QStringList photos(int count) const;
    QString text(const char *name) const;
    int rows(const TcMainDialog &dialog) const;
    void showWithPhotos(int count);
    void cancelAt(const QString &label, const QString &how);

    // Sources and results are kept in separate folders, so a listing of output holds results
    // alone. The dialog is declared last and is therefore destroyed before the folders it works
    // on.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QTemporaryDir> output;
    std::unique_ptr<TcMainDialog> dialog;
};

// Qt Test calls this before every data row. Fresh folders keep the results of one row out of the
// listing of the next.
void TestWindowContract::init() {
    folder = std::make_unique<QTemporaryDir>();
    output = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid() && output->isValid());
}

void TestWindowContract::cleanup() {
    // A window left over from this row would be found by anyWindowShown() in the next one.
    dialog.reset();
}

// Numbering starts at 1, so p3.jpg is the entry the progress window calls "3 of ...". With single
// digits, name order is also the order of the run.
QStringList TestWindowContract::photos(int count) const {
    QStringList paths;
    for (int i = 1; i <= count; ++i)
        paths << writePhoto(QDir(folder->path()), QStringLiteral("p%1.jpg").arg(i), {320, 240});
    return paths;
}

QString TestWindowContract::text(const char *name) const {
    return dialog->findChild<QLineEdit *>(QString::fromLatin1(name))->text();
}

int TestWindowContract::rows(const TcMainDialog &window) const {
    return window.findChild<QTreeWidget *>(QStringLiteral("treeWidget"))->topLevelItemCount();
}

// The constructor adds the photos. The folder it chose is then replaced by output, and the format
// "%filename%" keeps the names, so p1.jpg gives p1.jpg there.
void TestWindowContract::showWithPhotos(int count) {
    dialog = std::make_unique<TcMainDialog>(photos(count));
    dialog->findChild<QLineEdit *>(QStringLiteral("directoryLineEdit"))->setText(output->path());
    dialog->findChild<QLineEdit *>(QStringLiteral("formatLineEdit"))->setText("%filename%");
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
}

// Cancel in the progress window by the button, Escape or its close box; "" does nothing.
void TestWindowContract::cancelAt(const QString &label, const QString &how) {
    if (!how.isEmpty())
        cancelThen(
            label, 0, [] {}, how);
}

void TestWindowContract::constructor_data() {
    QTest::addColumn<int>("photoCount");
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QString>("cancelLabel");
    QTest::addColumn<int>("expectedRows");
    QTest::newRow("photos") << 3 << QStringList() << "" << 3;
    QTest::newRow("none") << 0 << QStringList() << "" << 0;
    // Beside one photo come an empty path, an absent file, a text file named .jpg and the folder
    // itself; the photo alone gets a row.
    QTest::newRow("unreadable") << 1 << QStringList({"", "missing.jpg", "notes.jpg", "."}) << ""
                                << 1;
    // The cancel comes while entry 3 is in progress, so entries 1 and 2 stay listed.
    QTest::newRow("cancelled") << 4 << QStringList() << "Addind JPEG file 3 of 4" << 2;
}

// The constructor returns with the readable entries listed and the output
// folder chosen from them.
void TestWindowContract::constructor() {
    QFETCH(int, photoCount);
    QFETCH(QStringList, others);
    QFETCH(QString, cancelLabel);
    QFETCH(int, expectedRows);
    QDir dir(folder->path());
    QVERIFY(writeBytes(dir.filePath("notes.jpg"), "not a photo"));
    QStringList paths = photos(photoCount);
    // An empty entry is passed on as it is; through filePath() it would become the folder's path.
    for (const QString &other : others)
        paths << (other.isEmpty() ? other : dir.filePath(other));
    // Armed beforehand, because the constructor returns when adding is already over.
    cancelAt(cancelLabel, QStringLiteral("button"));
    dialog = std::make_unique<TcMainDialog>(paths);
    QCOMPARE(rows(*dialog), expectedRows);
    QVERIFY(!dialog->isBusy());
    // With no row there is no photo to take a folder from, and the home directory is expected.
    const QString expectedDir = expectedRows ? folder->path() : QDir::homePath();
    QCOMPARE(QDir::fromNativeSeparators(text("directoryLineEdit")), expectedDir);
    QCOMPARE(dialog->findChild<QPushButton *>("applyPushButton")->isEnabled(), expectedRows > 0);
    // The dialog has not been shown yet, so a visible window here would be a leftover of the
    // adding.
    QVERIFY(!anyWindowShown());
}

void TestWindowContract::adding_data() {
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<int>("expectedRows");
    QTest::newRow("whole") << "" << 5;
    QTest::newRow("cancelled") << "button" << 3;
}

void TestWindowContract::adding() {
    QFETCH(QString, cancel);
    QFETCH(int, expectedRows);
    showWithPhotos(0);
    cancelAt("Addind JPEG file 4 of 5", cancel);
    dialog->addFiles(photos(5));
    QCOMPARE(rows(*dialog), expectedRows);
    QVERIFY(!dialog->isBusy());
    // showWithPhotos() had put the output folder here; adding to the empty list has replaced it
    // with the photos' folder.
    QCOMPARE(QDir::fromNativeSeparators(text("directoryLineEdit")), folder->path());
    QVERIFY(dialog->findChild<QPushButton *>("okPushButton")->isEnabled());
}

void TestWindowContract::running_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<int>("questions");
    const QStringList all{"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"};
    QTest::newRow("apply") << "applyPushButton" << false << "" << all << 0;
    // The file placed in advance is p3.jpg, so one of the four results meets an existing file and
    // one question is expected.
    QTest::newRow("apply, result exists") << "applyPushButton" << true << "" << all << 1;
    QTest::newRow("apply, cancelled")
        << "applyPushButton" << false << "button" << QStringList({"p1.jpg", "p2.jpg"}) << 0;
    QTest::newRow("ok") << "okPushButton" << false << "" << all << 0;
    QTest::newRow("ok, cancelled")
        << "okPushButton" << false << "button" << QStringList({"p1.jpg", "p2.jpg"}) << 0;
}

// Apply and OK return when the run is over: every result is written, the
// question was asked, and OK's window is closed.
void TestWindowContract::running() {
    QFETCH(QString, button);
    QFETCH(bool, existing);
    QFETCH(QString, cancel);
    QFETCH(QStringList, written);
    QFETCH(int, questions);
    showWithPhotos(4);
    const QString existingResult = QDir(output->path()).filePath("p3.jpg");
    if (existing)
        QVERIFY(writeBytes(existingResult, oldContent));
    MessageAnswerer answerer({QMessageBox::Yes});
    cancelAt("Resizing JPEG file 3 of 4", cancel);
    // The click is delivered synchronously: the whole run, its question and its cancel included,
    // takes place inside this call.
    QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);
    // entryList() sorts by name by default, which writtenUpTo() needs for its comparison in order.
    const QStringList results = QDir(output->path()).entryList(QDir::Files);
    QVERIFY2(writtenUpTo(results, written, !cancel.isEmpty()), qPrintable(results.join(' ')));
    QCOMPARE(answerer.questions.size(), questions);
    if (existing)
        QVERIFY(contentOf(existingResult) != oldContent);
    QVERIFY(!dialog->isBusy());
    // OK closes the window after a cancelled run as well; Apply leaves it open in each case.
    QCOMPARE(dialog->isVisible(), button == QLatin1String("applyPushButton"));
    QCOMPARE(anyWindowShown(), dialog->isVisible());
}

void TestWindowContract::closingCancels_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("expectedRows");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("adding") << "Addind JPEG file 3 of 4" << 2 << QStringList();
    // All four rows remain, since they were listed before the run began; the cancel limits the
    // files written.
    QTest::newRow("run") << "Resizing JPEG file 3 of 4" << 4 << QStringList({"p1.jpg", "p2.jpg"});
}

// Closing the main window cancels what runs; no window is left behind.
void TestWindowContract::closingCancels() {
    QFETCH(QString, label);
    QFETCH(int, expectedRows);
    QFETCH(QStringList, written);
    const bool adding = label.startsWith(QLatin1String("Addind"));
    // For adding, the list starts empty so that the four photos pass through addFiles(), where the
    // close is to strike.
    showWithPhotos(adding ? 0 : 4);
    // This closes the main window, not the progress window. The dialog object must survive its
    // closing, as its rows and busy state are read afterwards.
    whenProgressReads(label, [this](QProgressDialog *) { dialog->close(); });
    if (adding)
        dialog->addFiles(photos(4));
    else
        QTest::mouseClick(dialog->findChild<QPushButton *>("applyPushButton"), Qt::LeftButton);
    QCOMPARE(rows(*dialog), expectedRows);
    const QStringList results = QDir(output->path()).entryList(QDir::Files);
    QVERIFY2(writtenUpTo(results, written, true), qPrintable(results.join(' ')));
    QVERIFY(!dialog->isBusy());
    QVERIFY(!anyWindowShown());
}

// The program's loop ends once the run that the closing cancelled has stopped.
void TestWindowContract::closedDuringRunEndsProgramAfterIt() {
    showWithPhotos(4);
    whenProgressReads("Resizing JPEG file 3 of 4", [this](QProgressDialog *) { dialog->close(); });
    bool returned = false;
    // Queued so that the click happens inside exec(): the close then meets a running program loop,
    // as it does in the real program.
    QTimer::singleShot(0, this, [&] {
        QTest::mouseClick(dialog->findChild<QPushButton *>("applyPushButton"), Qt::LeftButton);
        returned = true;
    });
    QTimer failsafe;
    failsafe.setSingleShot(true);
    // A loop that fails to end within 60 seconds exits with 1, so the comparison with 0 fails
    // instead of the test hanging.
    connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    failsafe.start(60000);
    QCOMPARE(QApplication::exec(), 0);
    // Shows that the click was made and had come back, its run stopped, before the loop ended.
    QVERIFY(returned);
    const QStringList results = QDir(output->path()).entryList(QDir::Files);
    QVERIFY2(writtenUpTo(results, {"p1.jpg", "p2.jpg"}, true), qPrintable(results.join(' ')));
}

ENGINE_TEST_MAIN(TestWindowContract)
#include "tst_windowcontract.moc"
