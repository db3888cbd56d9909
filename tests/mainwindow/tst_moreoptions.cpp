/*
 * Drives the More... dialog through its named widgets, runs the batch from the main window and
 * runs resizer-cli with matching options on the same sources, then compares file names and decoded
 * pixels. Each test gets a fresh working folder and window from init(), with one output folder for
 * the window and one for the program. The order matters: the dialog's choices go in first, then
 * the window applies, then the program runs, and only then are the folders read. Two further tests
 * cover Cancel and the dialog's own defaults.
 */
#include "enginetestmain.h"
#include "messageanswerer.h"
#include "modaldriver.h"
#include "tcmaindialog.h"
#include "tcmoreoptionsdialog.h"
#include "testphotos.h"
#include "windowruns.h"
#include "writeformats.h"

#include "../engine/enginefixtures.h"
#include "../support/clirun.h"
#include "../support/otherreaders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// "widget=value": a combo box's entry, a spin box's number or a check box ticked.
void choose(QDialog *dialog, const QString &choice) {
    // The value is everything after the first "=", so "sizeRuleComboBox=Long edge" gives the name
    // sizeRuleComboBox and the value "Long edge". A combo box's value must match an entry's text:
    // for an unknown one findText() returns -1, which clears the selection.
    const QString name = choice.section('=', 0, 0), value = choice.section('=', 1);
    if (auto *combo = dialog->findChild<QComboBox *>(name))
        combo->setCurrentIndex(combo->findText(value));
    else if (auto *spin = dialog->findChild<QSpinBox *>(name))
        spin->setValue(value.toInt());
    else if (auto *check = dialog->findChild<QCheckBox *>(name))
        check->setChecked(value == QLatin1String("1"));
    else
        QFAIL(qPrintable("no such choice: " + name));
}

// The same size and the same decoded pixels. The files' bytes may differ in the
// JFIF density, which a program with a screen takes from the screen.
bool samePicture(const QString &a, const QString &b) {
    QImageReader first(a), second(b);
    // Both pictures are brought to one pixel format first, since images of different formats
    // compare as unequal.
    const QImage x = first.read().convertToFormat(QImage::Format_RGB32);
    const QImage y = second.read().convertToFormat(QImage::Format_RGB32);
    // Two files that both fail to decode give two null images, which would compare as equal, hence
    // the null check.
    return !x.isNull() && x.size() == y.size() && x == y;
}

// The location tags exiv2 reads from a result, one "key value" a line.
QStringList locationTags(const QString &path) {
    // exiv2's output is cut down to lines that start with a GPSInfo key or with the Image tag that
    // points to that block. An empty list therefore means that exiv2 listed no location.
    const QString exif = QString::fromUtf8(otherreaders::exiv2Says("-PEkv", path));
    return exif.split('\n').filter(QRegularExpression("^Exif\\.(GPSInfo\\.|Image\\.GPSTag)"));
}

// Sorted by name, so that the lists of two folders can be compared directly.
QStringList filesIn(const QString &folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}
} // namespace

// The More... dialog: its choices reach the window's batch as resizer-cli's
// options reach its own, so both write the same files; nothing is kept.
class TestMoreOptions : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void sameAsResizerCli_data();
    void sameAsResizerCli();
    void cancelChangesNothing();
    void defaultsAndAvif();

  private:
    void openMore(const QStringList &choices, bool accept);
    void applyInWindow(const QString &cut);
    void runCli(const QStringList &options, const QString &cut);

    // Stands for the whole run, unlike the working folder, so that cleanupTestCase() can look
    // through what all the tests left there.
    QTemporaryDir home;
    // Made in init() and deleted in cleanup(), so no test finds the results of an earlier one.
    QTemporaryDir *work = nullptr;
    QString sources, windowOut, cliOut;
    TcMainDialog *dialog = nullptr;
};

// The window must keep nothing: a settings file would land in this home.
void TestMoreOptions::initTestCase() {
    QVERIFY(home.isValid());
    // Both variables are set before init() builds the first window.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
}

void TestMoreOptions::init() {
    work = new QTemporaryDir;
    QDir top(work->path());
    for (const char *folder : {"sources", "window", "cli"})
        QVERIFY(top.mkpath(folder));
    sources = top.filePath("sources");
    windowOut = top.filePath("window");
    cliOut = top.filePath("cli");
    QVERIFY(QFile::copy(TEST_DATA_DIR "/metadata/tagged.jpg", sources + "/tagged.jpg"));
    QVERIFY(QFile::copy(fixture(6), sources + "/turned.jpg"));
    // At 120x90 this photo is smaller than the 240x160 asked for below, which gives the "shrink
    // only" row something to act on.
    QVERIFY(!writePhoto(QDir(sources), "small.jpg", QSize(120, 90)).isEmpty());
    dialog = new TcMainDialog(
        {sources + "/tagged.jpg", sources + "/turned.jpg", sources + "/small.jpg"});
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->findChild<QLineEdit *>("directoryLineEdit")->setText(windowOut);
    // runCli() spells out the same 240 and 160, so a change here needs the same change there.
    dialog->findChild<QSpinBox *>("widthSpinBox")->setValue(240);
    dialog->findChild<QSpinBox *>("heightSpinBox")->setValue(160);
}

void TestMoreOptions::cleanup() {
    // The window goes before the folder that holds its sources and results: deleting the
    // QTemporaryDir removes the files.
    delete dialog;
    delete work;
}

void TestMoreOptions::cleanupTestCase() {
    // Without QDir::Hidden the search would pass over files and folders whose names start with a
    // dot, where settings are often kept.
    QDirIterator written(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QVERIFY2(!written.hasNext(), qPrintable(written.hasNext() ? written.next() : QString()));
}

void TestMoreOptions::openMore(const QStringList &choices, bool accept) {
    // The handler is in place before the click that opens the dialog. It holds choices by
    // reference, so it has to run before this method returns.
    whenModal<TcMoreOptionsDialog>([&choices, accept](TcMoreOptionsDialog *more) {
        for (const QString &choice : choices)
            choose(more, choice);
        accept ? more->accept() : more->reject();
    });
    QTest::mouseClick(dialog->findChild<QPushButton *>("moreOptionsPushButton"), Qt::LeftButton);
}

// A final message (metadata a format cannot hold, a size limit missed) is closed.
void TestMoreOptions::applyInWindow(const QString &cut) {
    // Has to outlive the click below, during which the batch runs and a message may appear.
    MessageAnswerer answerer;
    dialog->findChild<QComboBox *>("cutMethodComboBox")->setCurrentText(cut);
    QTest::mouseClick(dialog->findChild<QPushButton *>("applyPushButton"), Qt::LeftButton);
    // The callers read the output folder straight after this method, so the batch must have ended
    // by the time the click returns.
    QVERIFY(!dialog->isBusy());
}

// The window's defaults spelt out for resizer-cli, whose own differ.
void TestMoreOptions::runCli(const QStringList &options, const QString &cut) {
    // A row's own options are appended later and may repeat one of these: "sharp" yields "--filter
    // smooth" and then "--filter lanczos", and counts on the later one winning.
    QStringList arguments{"--filter", "smooth", "-q", "75", "--dir", cliOut};
    // A scale or a long edge takes the place of the 240x160 box, so the cut is left out too. In
    // the "percent" row only the window is told "Middle", and the results must still match.
    if (!options.contains("--scale") && !options.contains("--long-edge"))
        arguments << "-W"
                  << "240"
                  << "-H"
                  << "160"
                  << "--cut" << cut;
    // Replacing the empty match at the start of each name puts the folder in front: "small.jpg"
    // becomes the path of that file in sources.
    arguments << options
              << filesIn(sources).replaceInStrings(QRegularExpression("^"), sources + '/');
    const clirun::Outcome cli = clirun::run(work->path(), arguments);
    QVERIFY2(cli.exitCode == 0, qPrintable(cli.err));
}

void TestMoreOptions::sameAsResizerCli_data() {
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QStringList>("cliOptions");
    QTest::addColumn<QString>("summary");
    QTest::newRow("WebP") << QStringList{"outputFormatComboBox=WebP"} << "Without"
                          << QStringList{"--output-format", "webp"} << "WebP";
    QTest::newRow("WebP, effort 1")
        << QStringList{"outputFormatComboBox=WebP", "effortSpinBox=1"} << "Without"
        << QStringList{"--output-format", "webp", "--effort", "1"} << "WebP, effort 1";
    QTest::newRow("sharp") << QStringList{"filterComboBox=Sharp (Lanczos)"} << "Middle"
                           << QStringList{"--filter", "lanczos"} << "Sharp";
    QTest::newRow("percent") << QStringList{"sizeRuleComboBox=Percent", "sizeRuleSpinBox=30"}
                             << "Middle" << QStringList{"--scale", "30"} << "30 %";
    QTest::newRow("long edge") << QStringList{"sizeRuleComboBox=Long edge", "sizeRuleSpinBox=200"}
                               << "Without" << QStringList{"--long-edge", "200"}
                               << "long edge 200 px";
    // The options are empty because the program gets smart cropping as a value of --cut, which
    // sameAsResizerCli() fills in.
    QTest::newRow("smart") << QStringList{"smartCutCheckBox=1"} << "End" << QStringList()
                           << "Smart crop";
    QTest::newRow("file size") << QStringList{"maxSizeSpinBox=12"} << "Without"
                               << QStringList{"--max-size", "12k"} << "at most 12 kB";
    QTest::newRow("shrink only") << QStringList{"shrinkOnlyCheckBox=1"} << "Without"
                                 << QStringList{"--shrink-only"} << "shrink only";
    QTest::newRow("no location") << QStringList{"stripLocationCheckBox=1"} << "Without"
                                 << QStringList{"--strip-location"} << "no location";
    QTest::newRow("no metadata") << QStringList{"stripMetadataCheckBox=1"} << "Without"
                                 << QStringList{"--strip-metadata"} << "no metadata";
    QTest::newRow("date kept") << QStringList{"keepDateCheckBox=1"} << "Without"
                               << QStringList{"--keep-date"} << "date kept";
    QTest::newRow("WebP, sharp, no location")
        << QStringList{"outputFormatComboBox=WebP", "filterComboBox=Sharp (Lanczos)",
                       "stripLocationCheckBox=1"}
        << "Begin"
        << QStringList{"--output-format", "webp", "--filter", "lanczos", "--strip-location"}
        << "WebP, Sharp, no location";
    // The test passes "Smart" as the cut, but runCli() drops it because of --long-edge. The
    // summary still names the ticked box.
    QTest::newRow("long edge, smart ignored, file size")
        << QStringList{"sizeRuleComboBox=Long edge", "sizeRuleSpinBox=300", "smartCutCheckBox=1",
                       "maxSizeSpinBox=9"}
        << "Middle" << QStringList{"--long-edge", "300", "--max-size", "9k"}
        << "long edge 300 px, Smart crop, at most 9 kB";
}

void TestMoreOptions::sameAsResizerCli() {
    QFETCH(QStringList, choices);
    QFETCH(QString, cut);
    QFETCH(QStringList, cliOptions);
    QFETCH(QString, summary);
    openMore(choices, true);
    QCOMPARE(dialog->findChild<QLabel *>("moreOptionsLabel")->toolTip(), summary);
    applyInWindow(cut);
    // Smart cropping replaces a cut, so it counts only if one is chosen: "End" with the box ticked
    // is run as "--cut Smart", while "Without" would stay as it is.
    const bool smart = choices.contains("smartCutCheckBox=1") && cut != QLatin1String("Without");
    runCli(cliOptions, smart ? QStringLiteral("Smart") : cut);
    const QStringList names = filesIn(windowOut);
    // Three sources must give three results. Without this, two empty folders would agree with each
    // other and the loop below would check nothing.
    QCOMPARE(names.size(), 3);
    QCOMPARE(names, filesIn(cliOut));
    // Removing all metadata removes the location with it, so either option counts.
    const bool noLocation =
        cliOptions.contains("--strip-location") || cliOptions.contains("--strip-metadata");
    for (const QString &name : names) {
        QVERIFY2(samePicture(windowOut + '/' + name, cliOut + '/' + name), qPrintable(name));
        // Only the tagged photo has a location, which the window keeps unless told not to.
        const QStringList location = locationTags(windowOut + '/' + name);
        // For tagged.jpg the list must be empty exactly when the location was stripped; for the
        // other two it must be empty in every row.
        QCOMPARE(location.isEmpty(), noLocation || !name.startsWith("tagged"));
        // Only with the date kept do the two files share a time; otherwise each has the time it
        // was written.
        if (choices.contains("keepDateCheckBox=1"))
            QCOMPARE(QFileInfo(windowOut + '/' + name).lastModified(),
                     QFileInfo(cliOut + '/' + name).lastModified());
    }
}

// Cancel leaves the choices as they were: here the defaults, so the results
// are those of a window whose dialog was never opened.
void TestMoreOptions::cancelChangesNothing() {
    // The choices are really made in the dialog before it is rejected, so this tests that they are
    // dropped, not merely that none were made.
    openMore({"outputFormatComboBox=WebP", "filterComboBox=Sharp (Lanczos)", "keepDateCheckBox=1"},
             false);
    QVERIFY(dialog->findChild<QLabel *>("moreOptionsLabel")->text().isEmpty());
    applyInWindow("Without");
    runCli({}, "Without");
    const QStringList names = filesIn(windowOut);
    // The names carry the size set in init(), and their .jpg endings show that the rejected WebP
    // was not used.
    QCOMPARE(names, QStringList({"small_240x160.jpg", "tagged_240x160.jpg", "turned_240x160.jpg"}));
    for (const QString &name : names)
        QVERIFY2(samePicture(windowOut + '/' + name, cliOut + '/' + name), qPrintable(name));
    // A second look starts from what was kept, and OK with nothing changed keeps the defaults.
    openMore({}, true);
    QVERIFY(dialog->findChild<QLabel *>("moreOptionsLabel")->toolTip().isEmpty());
}

// The dialog offers AVIF only where it can be written, and starts from the defaults.
void TestMoreOptions::defaultsAndAvif() {
    TcMoreOptionsDialog more;
    auto *formats = more.findChild<QComboBox *>("outputFormatComboBox");
    QStringList offered;
    for (int i = 0; i < formats->count(); ++i)
        offered << formats->itemText(i);
    QStringList expected{"JPEG", "WebP"};
    // An empty answer means that the format can be written, so the expected list follows the build
    // the test runs on.
    if (engine::formatUnavailable(engine::OutputFormat::Avif).isEmpty())
        expected << "AVIF";
    const bool jxl = engine::formatUnavailable(engine::OutputFormat::Jxl).isEmpty();
    if (jxl)
        expected << "JPEG XL";
    QCOMPARE(offered, expected);
    QVERIFY(more.options().isDefault());
    QCOMPARE(more.findChild<QComboBox *>("filterComboBox")->currentText(), QString("Smooth"));
    QCOMPARE(more.findChild<QComboBox *>("sizeRuleComboBox")->currentText(),
             QString("Width and height"));
    // The number belongs to the percent and long edge rules and has no use with a width and
    // height.
    QVERIFY(!more.findChild<QSpinBox *>("sizeRuleSpinBox")->isEnabled());
    // JPEG takes no effort; WebP's is libwebp's method, from its standard one.
    auto *effort = more.findChild<QSpinBox *>("effortSpinBox");
    QVERIFY(!effort->isEnabled());
    QCOMPARE(effort->text(), QString("Standard"));
    formats->setCurrentText("WebP");
    QVERIFY(effort->isEnabled());
    QCOMPARE(effort->value(), -1);
    QCOMPARE(effort->maximum(), 6);
    // A number other than the standard one, so that the change of format below has something to
    // reset.
    effort->setValue(2);
    // JPEG XL's efforts start at 1: Standard stands below them.
    if (jxl) {
        formats->setCurrentText("JPEG XL");
        // The 2 chosen for WebP must not carry over to JPEG XL. The box is checked by its text and
        // the result through options(), where the standard effort is -1.
        QCOMPARE(effort->text(), QString("Standard"));
        QCOMPARE(effort->maximum(), 9);
        QCOMPARE(more.options().settings.effort, -1);
        effort->setValue(1);
        QCOMPARE(more.options().settings.effort, 1);
    }
    formats->setCurrentText("JPEG");
    QVERIFY(!effort->isEnabled());
    // Whatever effort was last set, 1 for JPEG XL or 2 for WebP, no longer counts once the format
    // is JPEG.
    QVERIFY(more.options().isDefault());
}

ENGINE_TEST_MAIN(TestMoreOptions)
#include "tst_moreoptions.moc"
