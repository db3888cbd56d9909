/*
 * Runs batches through the real main window, with simulated clicks on Apply, OK and the preview
 * button, and checks the output folder, the boxes shown and the state of the window. Before each
 * test init makes new folders and a new window, then the test lists photos, sets the options and
 * the output folder, and starts the run. Message boxes and progress windows appear while the run
 * is under way, so the timers that answer or watch them must be set up before the click. Runs are
 * waited for until the window is idle, after which the files are read back.
 */
#include "messageanswerer.h"
#include "modaldriver.h"
#include "tcmaindialog.h"
#include "testphotos.h"
#include "windowruns.h"

#include "../engine/enginefixtures.h"
#include "jpegmetadata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <unistd.h>

using Answers = QList<QMessageBox::StandardButton>;
// Lets the list of answers travel through the test table as a column of its own type.
Q_DECLARE_METATYPE(Answers)

namespace {
using fixtures::contentOf;

using fixtures::writeBytes;

// A file that cannot be decoded gives a null image of size 0 x 0, so the size checks fail for it
// without a separate test.
QImage decoded(const QString &path) {
    QImageReader reader(path, "JPEG");
    return reader.read();
}

// Stands in for a result from before. It is no JPEG, so a file that still equals it was surely not
// written again.
const QByteArray oldContent("an older file");

// The most progress windows that were open at once while it lived.
class ProgressCounter : public QObject {
  public:
    ProgressCounter() {
        // The zero timer fires on each pass of an event loop, nested ones included, so it goes on
        // counting while a modal box is open. Hidden progress windows count too, so one left over
        // from an earlier run would raise the number.
        connect(&timer, &QTimer::timeout, this, [this] {
            int open = 0;
            for (QWidget *window : QApplication::topLevelWidgets())
                open += qobject_cast<QProgressDialog *>(window) != nullptr;
            most = qMax(most, open);
        });
        timer.start(0);
    }
    int most = 0;

  private:
    QTimer timer;
};

// The photo with an XMP packet that does not parse in place of its own.
QByteArray brokenXmp(const QByteArray &jpeg) {
    engine::ResultMetadata broken;
    // The packet breaks off inside the rdf:RDF start tag, so no XML parser can read it to the end.
    broken.xmp = "<?xpacket begin=\"\"?><x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF";
    return engine::withJpegMetadata(jpeg, broken).bytes;
}

} // namespace

// The batch run as the user starts it: Apply and OK on the real window.
class TestDialogBatch : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls init and cleanup around each row of each test, so no row sees files or
    // settings of the one before.
    void init();
    void cleanup();
    void resultSizes_data();
    void resultSizes();
    void orientationInResults();
    void overwriteAnswers_data();
    void overwriteAnswers();
    void rememberedAnswerEndsWithTheRun();
    void sourcesNeverReplaced_data();
    void sourcesNeverReplaced();
    void failureMessage_data();
    void failureMessage();
    void cancelAtTheThird();
    void cancelEndsTheRunFirst_data();
    void cancelEndsTheRunFirst();
    void noSecondRunWhileAsking_data();
    void noSecondRunWhileAsking();
    void counterAcrossRuns();
    void okCloses_data();
    void okCloses();
    void previewResult_data();
    void previewResult();

  private:
    // Finds a widget by its object name. The result is null if the name or the type does not fit,
    // and the callers use it unchecked, so renaming a widget in the form breaks the tests here.
    template <typename T> T *child(const char *name) const {
        return dialog->findChild<T *>(QString::fromLatin1(name));
    }
    void setOptions(int width, int height, bool keep, const QString &method,
                    const QString &nameTemplate);
    void setOutput(const QString &directory);
    QStringList listPhotos(int count);
    // A failed wait is recorded as a failure, but QVERIFY leaves this helper alone; the calling
    // test goes on with its next line.
    void apply() {
        QTest::mouseClick(child<QPushButton>("applyPushButton"), Qt::LeftButton);
        QVERIFY(waitUntilIdle(dialog));
    }

    QTemporaryDir *work = nullptr;
    QDir sources, output;
    TcMainDialog *dialog = nullptr;
};

void TestDialogBatch::init() {
    work = new QTemporaryDir;
    QVERIFY(work->isValid());
    QDir root(work->path());
    QVERIFY(root.mkpath("sources") && root.mkpath("output"));
    sources = QDir(root.filePath("sources"));
    output = QDir(root.filePath("output"));
    dialog = new TcMainDialog(QStringList());
    dialog->show();
    // The clicks and the checks of isVisible need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

// The window goes first, while the folder its list points into still exists. Deleting the
// QTemporaryDir then removes the folder with its files.
void TestDialogBatch::cleanup() {
    delete dialog;
    dialog = nullptr;
    delete work;
    work = nullptr;
}

void TestDialogBatch::setOptions(int width, int height, bool keep, const QString &method,
                                 const QString &nameTemplate) {
    child<QSpinBox>("widthSpinBox")->setValue(width);
    child<QSpinBox>("heightSpinBox")->setValue(height);
    child<QCheckBox>("keepAspectCheckBox")->setChecked(keep);
    // On a combo box that is not editable, a text that matches no item changes nothing, so method
    // has to be the exact text of an entry.
    child<QComboBox>("cutMethodComboBox")->setCurrentText(method);
    child<QLineEdit>("formatLineEdit")->setText(nameTemplate);
}

// The directory field is read-only for the user; the tests set it directly.
void TestDialogBatch::setOutput(const QString &directory) {
    child<QLineEdit>("directoryLineEdit")->setText(directory);
}

// Makes p1.jpg, p2.jpg and so on, at 400 x 300, and adds them in that order. The tests rely on the
// order when they say which file is asked about or cancelled.
QStringList TestDialogBatch::listPhotos(int count) {
    QStringList paths;
    for (int i = 1; i <= count; ++i)
        paths << writePhoto(sources, QStringLiteral("p%1.jpg").arg(i), QSize(400, 300));
    // A failed wait shows in what the test then finds.
    addAndWait(dialog, paths);
    return paths;
}

void TestDialogBatch::resultSizes_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QSize>("result");
    // The width limits the scale: 300 * 150 / 400 = 112.5, and the result has 112 rows.
    QTest::newRow("keep aspect") << QSize(400, 300) << QSize(150, 150) << true << "Without"
                                 << QSize(150, 112);
    QTest::newRow("stretched") << QSize(400, 300) << QSize(150, 150) << false << "Without"
                               << QSize(150, 150);
    QTest::newRow("cut middle") << QSize(400, 300) << QSize(150, 150) << true << "Middle"
                                << QSize(150, 150);
    // A cut method fills the whole box even with the aspect option off.
    QTest::newRow("cut random, aspect off")
        << QSize(300, 400) << QSize(150, 150) << false << "Random" << QSize(150, 150);
    // Small photos are enlarged as well: 1000 / 100 = 10, so the height is 80 * 10 = 800.
    QTest::newRow("enlarged") << QSize(100, 80) << QSize(1000, 1000) << true << "Without"
                              << QSize(1000, 800);
}

void TestDialogBatch::resultSizes() {
    QFETCH(QSize, source);
    QFETCH(QSize, target);
    QFETCH(bool, keep);
    QFETCH(QString, method);
    QVERIFY(addAndWait(dialog, {writePhoto(sources, "IMG_0001.JPG", source)}));
    setOptions(target.width(), target.height(), keep, method, "%filename%_%width%x%height%");
    setOutput(output.path());
    // Has to exist before the run starts, or a box that came up would wait for an answer for ever.
    MessageAnswerer answerer;
    apply();
    // The name carries the size of the box and keeps the capital extension of the source: the 150
    // x 112 result of the first row is IMG_0001_150x150.JPG.
    const QString result = output.filePath(
        QStringLiteral("IMG_0001_%1x%2.JPG").arg(target.width()).arg(target.height()));
    QTEST(decoded(result).size(), "result");
    // A run without problems ends without any message.
    QVERIFY(answerer.messages.isEmpty() && answerer.questions.isEmpty());
    QVERIFY(dialog->isVisible());
}

void TestDialogBatch::orientationInResults() {
    QStringList paths;
    for (int orientation = 1; orientation <= 8; ++orientation)
        paths << fixture(orientation);
    QVERIFY(addAndWait(dialog, paths));
    setOptions(150, 150, true, "Without", "%filename%");
    setOutput(output.path());
    MessageAnswerer answerer;
    apply();
    QVERIFY(answerer.messages.isEmpty());
    // Orientation 1 needs no turning, so its result is what the other seven are compared with.
    const QImage upright = decoded(output.filePath("Landscape_1.jpg"));
    QCOMPARE(upright.size(), QSize(150, 100));
    for (int orientation = 2; orientation <= 8; ++orientation) {
        const QImage result =
            decoded(output.filePath(QStringLiteral("Landscape_%1.jpg").arg(orientation)));
        QCOMPARE(result.size(), QSize(150, 100));
        // Orientations 2 to 4 leave width and height as they are, so the size alone would not show
        // a picture that is mirrored or upside down. The limit of 20 out of 255 leaves room for
        // JPEG noise.
        QVERIFY2(meanDifference(result, upright) < 20, qPrintable(QString::number(orientation)));
    }
}

void TestDialogBatch::overwriteAnswers_data() {
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QList<bool>>("replaced");
    using B = QMessageBox;
    QTest::newRow("Yes each time")
        << Answers{B::Yes, B::Yes, B::Yes} << 3 << QList<bool>{true, true, true};
    QTest::newRow("Yes to All") << Answers{B::YesToAll} << 1 << QList<bool>{true, true, true};
    QTest::newRow("No each time") << Answers{B::No, B::No, B::No} << 3
                                  << QList<bool>{false, false, false};
    QTest::newRow("No to All") << Answers{B::NoToAll} << 1 << QList<bool>{false, false, false};
    // Plain answers hold for one file each: p1 is kept, p2 replaced and p3 kept, with three
    // questions.
    QTest::newRow("No, Yes, No") << Answers{B::No, B::Yes, B::No} << 3
                                 << QList<bool>{false, true, false};
    QTest::newRow("Yes, No to All")
        << Answers{B::Yes, B::NoToAll} << 2 << QList<bool>{true, false, false};
}

void TestDialogBatch::overwriteAnswers() {
    QFETCH(Answers, answers);
    QFETCH(QList<bool>, replaced);
    listPhotos(3);
    setOptions(150, 150, true, "Without", "%filename%_out");
    setOutput(output.path());
    for (int i = 1; i <= 3; ++i)
        QVERIFY(writeBytes(output.filePath(QStringLiteral("p%1_out.jpg").arg(i)), oldContent));
    MessageAnswerer answerer(answers);
    apply();
    QTEST(int(answerer.questions.size()), "questions");
    // value(0) gives an empty string if nothing was asked, so the comparison fails cleanly instead
    // of reading past the end of the list.
    QCOMPARE(answerer.questions.value(0),
             QStringLiteral("File 'p1_out.jpg' already exists.\nOwerwrite?"));
    for (int i = 0; i < 3; ++i) {
        const QString result = output.filePath(QStringLiteral("p%1_out.jpg").arg(i + 1));
        // Compares bytes rather than dates, so a quick run cannot hide a replaced file.
        QCOMPARE(contentOf(result) != oldContent, replaced.at(i));
        if (replaced.at(i))
            QCOMPARE(decoded(result).size(), QSize(150, 112));
    }
    QVERIFY2(answerer.messages.isEmpty(), "declining is no failure");
}

void TestDialogBatch::rememberedAnswerEndsWithTheRun() {
    listPhotos(2);
    // A template without placeholders gives both photos the name same.jpg, so each of them meets
    // the existing file.
    setOptions(150, 150, true, "Without", "same");
    setOutput(output.path());
    QVERIFY(writeBytes(output.filePath("same.jpg"), oldContent));
    // One answer for each run. In the first run p1 uses up the first and p2 is covered by it, so
    // the count is 1. The second run has to ask again, which makes 2; a remembered answer would
    // leave it at 1.
    MessageAnswerer answerer({QMessageBox::NoToAll, QMessageBox::NoToAll});
    apply();
    QCOMPARE(answerer.questions.size(), 1);
    apply();
    QCOMPARE(answerer.questions.size(), 2);
    QCOMPARE(contentOf(output.filePath("same.jpg")), oldContent);
}

void TestDialogBatch::sourcesNeverReplaced_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("same path") << "same";
    QTest::newRow("hard link") << "hard";
    QTest::newRow("symbolic link") << "symbolic";
}

void TestDialogBatch::sourcesNeverReplaced() {
    QFETCH(QString, kind);
    const QString source = listPhotos(1).first();
    const QByteArray original = contentOf(source);
    setOptions(150, 150, true, "Without", "%filename%");
    // With "%filename%" and the folder of the sources, the result path is the source itself. The
    // other two kinds put a link to the source where the result would go.
    if (kind == QLatin1String("same")) {
        setOutput(sources.path());
    } else {
        setOutput(output.path());
        const QString link = output.filePath("p1.jpg");
        if (kind == QLatin1String("hard"))
            QCOMPARE(
                ::link(QFile::encodeName(source).constData(), QFile::encodeName(link).constData()),
                0);
        else
            QVERIFY(QFile::link(source, link));
    }
    // If the run asked, this answer would let it overwrite the source, and the comparison of the
    // contents would fail.
    MessageAnswerer answerer({QMessageBox::YesToAll});
    apply();
    QCOMPARE(contentOf(source), original);
    QCOMPARE(answerer.messages.size(), 1);
    QVERIFY2(answerer.messages.first().contains(QLatin1String("would replace a source")),
             qPrintable(answerer.messages.first()));
}

// The written column counts the results out of three photos. A source that cannot be read costs
// one, a damaged one is still written and mentioned.
void TestDialogBatch::failureMessage_data() {
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("written");
    QTest::newRow("output folder missing") << "nofolder"
                                           << "the folder does not exist" << 0;
    QTest::newRow("source gone since listed") << "gone"
                                              << "the file does not exist" << 2;
    QTest::newRow("truncated source") << "truncated"
                                      << "the file ends early" << 3;
    QTest::newRow("corrupt source") << "scrambled"
                                    << "corrupt data" << 3;
    // Warnings alone still end in the one message.
    QTest::newRow("damaged XMP left out") << "badxmp"
                                          << "the XMP (damaged)" << 3;
}

void TestDialogBatch::failureMessage() {
    QFETCH(QString, problem);
    QFETCH(QString, reason);
    const QStringList paths = listPhotos(3);
    setOptions(150, 150, true, "Without", "%filename%");
    // The folder "missing" is never made, so all three entries fail.
    setOutput(problem == QLatin1String("nofolder") ? output.filePath("missing") : output.path());
    // The files are spoiled after they were listed, so it is the run that meets the fault and not
    // the adding of photos.
    if (problem == QLatin1String("gone"))
        QVERIFY(QFile::remove(paths.at(1)));
    if (problem == QLatin1String("truncated"))
        QVERIFY(writeBytes(paths.at(1), contentOf(fixture(1)).left(60000)));
    if (problem == QLatin1String("scrambled"))
        QVERIFY(writeBytes(paths.at(1), fixtures::scrambledJpeg(contentOf(fixture(1)))));
    if (problem == QLatin1String("badxmp"))
        QVERIFY(writeBytes(paths.at(1), brokenXmp(contentOf(fixture(1)))));
    MessageAnswerer answerer;
    apply();
    // However many entries had a problem, the user gets a single message at the end.
    QCOMPARE(answerer.messages.size(), 1);
    const QString message = answerer.messages.first();
    QVERIFY2(message.contains(reason), qPrintable(message));
    // The second photo is the spoiled one. With the missing folder all three fail, so its name is
    // expected there too.
    QVERIFY2(message.contains(QFileInfo(paths.at(1)).fileName()), qPrintable(message));
    QTEST(int(output.entryList({"*.jpg"}, QDir::Files).size()), "written");
}

void TestDialogBatch::cancelAtTheThird() {
    listPhotos(5);
    setOptions(150, 150, true, "Without", "%filename%");
    setOutput(output.path());
    // p3.jpg is the one result that exists, so the question comes up just when the third photo is
    // in progress.
    QVERIFY(writeBytes(output.filePath("p3.jpg"), oldContent));
    // The user presses Cancel while the third is being processed.
    MessageAnswerer answerer({QMessageBox::Yes});
    // Runs while the box is still open; the answerer clicks Yes after it returns. The run is thus
    // cancelled first and gets the permission to write second.
    answerer.onQuestion = [] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *progress = qobject_cast<QProgressDialog *>(window))
                progress->cancel();
        }
    };
    apply();
    QCOMPARE(answerer.questions.size(), 1);
    QCOMPARE(output.entryList({"*.jpg"}, QDir::Files), QStringList({"p1.jpg", "p2.jpg", "p3.jpg"}));
    // The old p3.jpg would be in the folder listing anyway, so its content must show that the
    // entry in progress was finished.
    QVERIFY(contentOf(output.filePath("p3.jpg")) != oldContent);
    QVERIFY(!dialog->findChild<QProgressDialog *>());
    QVERIFY(dialog->isVisible());
}

// Cancel, another quality, Apply at once: the cancelled run ends first, the
// Apply starts nothing, and nothing the run had left resumes after a run that follows.
void TestDialogBatch::cancelEndsTheRunFirst_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window closed") << "close";
}

void TestDialogBatch::cancelEndsTheRunFirst() {
    QFETCH(QString, how);
    listPhotos(5);
    setOptions(150, 150, true, "Without", "%filename%");
    setOutput(output.path());
    auto *quality = child<QSpinBox>("qualitySpinBox");
    // The lowest step of a large contrast: 5 here and 95 later make the two runs differ clearly in
    // file size.
    quality->setValue(5);
    MessageAnswerer answerer({QMessageBox::YesToAll});
    ProgressCounter progress;
    bool appliedDuringRun = false;
    // With a delay of 0 the second click follows the cancel within the same timer call, before the
    // cancelled run gets a chance to finish.
    cancelThen(
        "Resizing JPEG file 3 of 5", 0,
        [&] {
            quality->setValue(95);
            // Refused at once: the cancelled run has not ended yet.
            QTest::mouseClick(child<QPushButton>("applyPushButton"), Qt::LeftButton);
            appliedDuringRun = true;
        },
        how);
    apply();
    // Proves that the progress text was met. Without it the other checks could pass on a run that
    // was never cancelled.
    QVERIFY(appliedDuringRun);
    QCOMPARE(progress.most, 1);
    // The output folder was empty, so the cancelled run had nothing to ask. A second run would
    // have met p1.jpg and asked.
    QVERIFY2(answerer.questions.isEmpty(), qPrintable(answerer.questions.join('\n')));
    // The entry in progress at Cancel may be finished; none after it is begun.
    const QStringList written = output.entryList({"*.jpg"}, QDir::Files);
    QVERIFY2(written.mid(0, 2) == QStringList({"p1.jpg", "p2.jpg"}) && written.size() <= 3,
             qPrintable(written.join(' ')));
    QVERIFY(dialog->isEnabled());
    // The window takes the next run as usual.
    const QByteArray cancelled = contentOf(output.filePath("p1.jpg"));
    apply();
    // p1.jpg exists now and brings the question; Yes to All settles the others.
    QCOMPARE(answerer.questions.size(), 1);
    QCOMPARE(output.entryList({"*.jpg"}, QDir::Files).size(), 5);
    // The same photo at quality 95 takes more bytes than at 5, so the new run used the new setting
    // and replaced the file.
    QVERIFY(contentOf(output.filePath("p1.jpg")).size() > cancelled.size());
}

// A slot that reaches the window while its run waits for the overwrite answer
// finds the window busy: however it is reached, no second run starts.
void TestDialogBatch::noSecondRunWhileAsking_data() {
    QTest::addColumn<QString>("slot");
    QTest::newRow("Apply") << "on_applyPushButton_clicked";
    QTest::newRow("OK") << "on_okPushButton_clicked";
}

void TestDialogBatch::noSecondRunWhileAsking() {
    QFETCH(QString, slot);
    listPhotos(2);
    setOptions(150, 150, true, "Without", "%filename%");
    setOutput(output.path());
    QVERIFY(writeBytes(output.filePath("p1.jpg"), oldContent));
    MessageAnswerer answerer({QMessageBox::Yes});
    ProgressCounter progress;
    bool busyWhileAsked = false;
    // Runs inside the nested event loop of the question, with the first run still on the stack.
    answerer.onQuestion = [&] {
        busyWhileAsked = dialog->isBusy();
        // Calls the slot by name, which gets past the modal box and a disabled button. The return
        // value says that the slot was found and called, not that a run began.
        QVERIFY(QMetaObject::invokeMethod(dialog, qPrintable(slot)));
    };
    apply();
    QVERIFY(busyWhileAsked);
    QCOMPARE(answerer.questions.size(), 1);
    QCOMPARE(progress.most, 1);
    QVERIFY(contentOf(output.filePath("p1.jpg")) != oldContent);
    QCOMPARE(output.entryList({"*.jpg"}, QDir::Files), QStringList({"p1.jpg", "p2.jpg"}));
    // For the OK row this also shows that the refused click did not close the window.
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isEnabled());
}

void TestDialogBatch::counterAcrossRuns() {
    listPhotos(2);
    // The spaces at the front must be dropped, or the pattern "run *.jpg" below would find
    // nothing.
    setOptions(150, 150, true, "Without", "  run   %count% ");
    setOutput(output.path());
    MessageAnswerer answerer;
    apply();
    apply();
    QStringList names = output.entryList({"run *.jpg"}, QDir::Files);
    // Two photos in each of two runs.
    QCOMPARE(names.size(), 4);
    QList<int> numbers;
    // The first four characters are "run ", so "run 12.jpg" gives 12.
    for (const QString &name : names)
        numbers << name.mid(4).section(QLatin1Char('.'), 0, 0).toInt();
    // The folder lists names as text, where "run 10.jpg" comes before "run 9.jpg", so the numbers
    // are sorted as numbers.
    std::sort(numbers.begin(), numbers.end());
    // The first number depends on what ran before, so the test asks for an unbroken row such as 9,
    // 10, 11, 12.
    for (int i = 1; i < 4; ++i)
        QCOMPARE(numbers.at(i), numbers.at(0) + i);
    QVERIFY(answerer.questions.isEmpty());
}

void TestDialogBatch::okCloses_data() {
    QTest::addColumn<QString>("outcome");
    QTest::newRow("all written") << "written";
    QTest::newRow("with failures") << "failed";
    QTest::newRow("cancelled") << "cancelled";
}

void TestDialogBatch::okCloses() {
    QFETCH(QString, outcome);
    listPhotos(2);
    setOptions(150, 150, true, "Without", "%filename%");
    setOutput(outcome == QLatin1String("failed") ? output.filePath("missing") : output.path());
    // Makes p1.jpg raise the question, which is the moment the callback below cancels the run. The
    // other rows have no file in the way and are not cancelled.
    if (outcome == QLatin1String("cancelled"))
        QVERIFY(writeBytes(output.filePath("p1.jpg"), oldContent));
    MessageAnswerer answerer({QMessageBox::No});
    answerer.onQuestion = [] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *progress = qobject_cast<QProgressDialog *>(window))
                progress->cancel();
        }
    };
    bool openDuringMessage = false;
    // Notes whether the window was still there when the message came up: it must close after the
    // user has read about the failures, not before.
    answerer.onMessage = [&] { openDuringMessage = dialog->isVisible(); };
    QTest::mouseClick(child<QPushButton>("okPushButton"), Qt::LeftButton);
    QVERIFY(waitUntilIdle(dialog));
    QVERIFY(!dialog->isVisible());
    // A second click on OK, queued before the window closed, starts nothing.
    QVERIFY(QMetaObject::invokeMethod(dialog, "on_okPushButton_clicked"));
    QVERIFY(!dialog->isBusy());
    QCOMPARE(answerer.messages.size(), outcome == QLatin1String("failed") ? 1 : 0);
    QCOMPARE(openDuringMessage, outcome == QLatin1String("failed"));
    const int written = output.entryList({"*.jpg"}, QDir::Files).size();
    // The one file of the cancelled row is the old p1.jpg, kept by the answer No; p2.jpg was never
    // begun. With the missing folder nothing arrives in the output folder.
    QCOMPARE(written, outcome == QLatin1String("written")     ? 2
                      : outcome == QLatin1String("cancelled") ? 1
                                                              : 0);
}

void TestDialogBatch::previewResult_data() {
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QSize>("shown");
    // Fixture 8 is stored on its side. A width of 150 and a height of 100 therefore show that the
    // photo is turned upright before it is fitted into the box.
    QTest::newRow("without, aspect kept") << true << "Without" << QSize(150, 100);
    QTest::newRow("middle") << true << "Middle" << QSize(150, 150);
    QTest::newRow("stretched") << false << "Without" << QSize(150, 150);
}

void TestDialogBatch::previewResult() {
    QFETCH(bool, keep);
    QFETCH(QString, method);
    QVERIFY(addAndWait(dialog, {fixture(8)}));
    setOptions(150, 150, keep, method, "%filename%");
    auto *tree = child<QTreeWidget>("treeWidget");
    // The preview needs a current item in the list, and adding the photo is not relied on to set
    // one.
    tree->setCurrentItem(tree->topLevelItem(0));
    QSize shown;
    QString title;
    // Must be set up before the click, which does not return while the modal preview is open. The
    // size and title are copied before the window closes, and the captured variables are still
    // alive because the click has not returned yet.
    whenModal<QDialog>([&](QDialog *preview) {
        shown = preview->size();
        title = preview->windowTitle();
        preview->close();
    });
    QTest::mouseClick(child<QPushButton>("previewResultPushButton"), Qt::LeftButton);
    QTEST(shown, "shown");
    QCOMPARE(title, QStringLiteral("Image Preview: Landscape_8.jpg"));
}

// Creates the QApplication that the widgets need and runs the slots of the class.
QTEST_MAIN(TestDialogBatch)
#include "tst_dialogbatch.moc"
