/*
 * Checks the main dialog as it stands after start-up with no photos: its size, texts, fonts,
 * defaults and enabled widgets, and what a few clicks change. Each test run builds its own dialog,
 * and widgets are found by object name, so those names are part of what is tested. Modal windows
 * are answered by a handler set up before the click, which copies out what it sees for comparison
 * afterwards. The last test leaves the form aside and compares the static resize operation with
 * Qt's own scaling.
 */
#include "modaldriver.h"
#include "tcmaindialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

// The main window's form and controller as the user meets them after start-up.
class TestTcMainDialog : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void window();
    void spinBoxes_data();
    void spinBoxes();
    void enabledAtStart_data();
    void enabledAtStart();
    void texts_data();
    void texts();
    void fonts_data();
    void fonts();
    void listAndOptions();
    void keepAspectSwitch();
    void browseDirectory();
    void browseCancelled();
    void helpButton();
    void closeButton();
    void resizePixmapNames_data();
    void resizePixmapNames();

  private:
    // Returns null unless both type and object name fit; callers use the result without a check.
    template <typename T> T *child(const char *name) const {
        return dialog->findChild<T *>(QString::fromLatin1(name));
    }
    // Lives for one test run: init makes it, cleanup deletes it.
    TcMainDialog *dialog = nullptr;
};

// Called before every test function and every data row, so a changed spin box or folder does not
// reach the next one. The empty list means no source photos.
void TestTcMainDialog::init() {
    dialog = new TcMainDialog(QStringList());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

void TestTcMainDialog::cleanup() {
    delete dialog;
    dialog = nullptr;
}

void TestTcMainDialog::window() {
    QCOMPARE(dialog->objectName(), QStringLiteral("TcMainDialog"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Pexura 2009.2"));
    QCOMPARE(dialog->size(), QSize(400, 500));
    QCOMPARE(dialog->minimumSize(), QSize(400, 500));
    QCOMPARE(dialog->maximumSize(), QSize(400, 500));
    // Tries to grow the window beyond its maximum. As minimum and maximum are equal, the size must
    // stay at 400 x 500.
    dialog->resize(600, 700);
    QCOMPARE(dialog->size(), QSize(400, 500));
    // A missing image still makes a non-null QIcon; only a drawn pixmap shows it is there.
    QVERIFY2(!dialog->windowIcon().pixmap(32, 32).isNull(), "the embedded icon is compiled in");
    QVERIFY(!child<QPushButton>("selectPushButton")->icon().pixmap(16, 16).isNull());
    QVERIFY(!child<QToolButton>("browseDirToolButton")->icon().pixmap(16, 16).isNull());
    QVERIFY(!child<QToolButton>("helpToolButton")->icon().pixmap(16, 16).isNull());
}

// The suffix column is compared literally: " px" includes the leading space, and quality has none.
void TestTcMainDialog::spinBoxes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("width") << "widthSpinBox" << 1 << 32000 << 150 << " px";
    QTest::newRow("height") << "heightSpinBox" << 1 << 32000 << 150 << " px";
    QTest::newRow("quality") << "qualitySpinBox" << 1 << 100 << 75 << "";
}

void TestTcMainDialog::spinBoxes() {
    QFETCH(QString, name);
    auto *box = dialog->findChild<QSpinBox *>(name);
    QVERIFY(box);
    // QTEST compares with the named column of the current data row, so these columns need no
    // QFETCH.
    QTEST(box->minimum(), "minimum");
    QTEST(box->maximum(), "maximum");
    QTEST(box->value(), "value");
    QTEST(box->suffix(), "suffix");
    // 0 lies below the minimum in every row, so the box has to pull it up to 1 and neither keep it
    // nor ignore the call.
    box->setValue(0);
    QCOMPARE(box->value(), box->minimum());
}

// With an empty list, the buttons that act on a row or on the photos are off. Clear is on even so,
// and the cut method is on because keeping the aspect ratio is checked at start.
void TestTcMainDialog::enabledAtStart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("select") << "selectPushButton" << true;
    QTest::newRow("remove") << "removePushButton" << false;
    QTest::newRow("clear") << "clearPushButton" << true;
    QTest::newRow("preview") << "previewPushButton" << false;
    QTest::newRow("preview result") << "previewResultPushButton" << false;
    QTest::newRow("browse") << "browseDirToolButton" << true;
    QTest::newRow("help") << "helpToolButton" << true;
    QTest::newRow("ok") << "okPushButton" << false;
    QTest::newRow("apply") << "applyPushButton" << false;
    QTest::newRow("close") << "closePushButton" << true;
    QTest::newRow("cut method label") << "cutMethodLabel" << true;
    QTest::newRow("cut method") << "cutMethodComboBox" << true;
}

void TestTcMainDialog::enabledAtStart() {
    QFETCH(QString, name);
    // Looked up as a plain QWidget, so labels, buttons and the combo box share one test.
    // isEnabled() is also false when a parent is disabled.
    auto *widget = dialog->findChild<QWidget *>(name);
    QVERIFY(widget);
    QTEST(widget->isEnabled(), "enabled");
}

void TestTcMainDialog::texts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Each entry is an object name, "=" and the expected text; the name also becomes the tag of
    // the data row.
    const QStringList rows{"groupBox=Source JPEG Image(s)",
                           "groupBox_3=Resize Options",
                           "groupBox_2=Output",
                           "selectPushButton=Select...",
                           "removePushButton=Remove",
                           "clearPushButton=Clear",
                           "previewPushButton=Preview",
                           "previewResultPushButton=Preview",
                           "label=New Width",
                           "label_2=New Height",
                           "keepAspectCheckBox=Keep Aspect Ratio",
                           "cutMethodLabel=Cut Method",
                           "label_5=Quality",
                           "label_4=Directory",
                           "label_3=Format",
                           "browseDirToolButton=...",
                           "helpToolButton=?",
                           "okPushButton=OK",
                           "applyPushButton=Apply",
                           "closePushButton=Close",
                           "formatLineEdit=%filename%_%width%x%height%"};
    for (const QString &row : rows) {
        // Only the first "=" separates. Section 0 is the name, and everything from section 1 on is
        // the text, so a text could hold further "=" signs.
        const QString name = row.section(QLatin1Char('='), 0, 0);
        QTest::newRow(qPrintable(name)) << name << row.section(QLatin1Char('='), 1);
    }
}

void TestTcMainDialog::texts() {
    QFETCH(QString, name);
    QObject *object = dialog->findChild<QObject *>(name);
    QVERIFY(object);
    // A group box calls its caption "title", the other widgets listed call it "text". Reading it
    // as a property spares a cast for each class, and a property that does not exist gives an
    // empty string, which fails the comparison.
    const char *property = qobject_cast<QGroupBox *>(object) ? "title" : "text";
    QTEST(object->property(property).toString(), "text");
}

void TestTcMainDialog::fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bold");
    for (const char *name :
         {"groupBox", "groupBox_3", "groupBox_2", "browseDirToolButton", "helpToolButton"})
        QTest::newRow(name) << name << true;
    // Qt hands a parent's font down to its children, so these rows would catch bold spreading from
    // a group box to what is inside it.
    for (const char *name :
         {"label", "widthSpinBox", "keepAspectCheckBox", "cutMethodComboBox", "qualitySpinBox",
          "directoryLineEdit", "formatLineEdit", "okPushButton", "treeWidget"})
        QTest::newRow(name) << name << false;
}

void TestTcMainDialog::fonts() {
    QFETCH(QString, name);
    auto *widget = dialog->findChild<QWidget *>(name);
    QVERIFY(widget);
    // font() is the font after inheritance, so it is what the user sees and not just what was set
    // on this widget.
    QTEST(widget->font().bold(), "bold");
}

void TestTcMainDialog::listAndOptions() {
    auto *tree = child<QTreeWidget>("treeWidget");
    QCOMPARE(tree->topLevelItemCount(), 0);
    QCOMPARE(tree->columnCount(), 3);
    const QTreeWidgetItem *header = tree->headerItem();
    QCOMPARE(QStringList({header->text(0), header->text(1), header->text(2)}),
             QStringList({"Width", "Height", "Filename"}));
    QCOMPARE(tree->selectionMode(), QAbstractItemView::SingleSelection);
    auto *methods = child<QComboBox>("cutMethodComboBox");
    QStringList names;
    // The order counts as well as the names: keepAspectSwitch picks "Middle" by its index 2, and
    // resizePixmap is given these same names.
    for (int i = 0; i < methods->count(); ++i)
        names << methods->itemText(i);
    QCOMPARE(names, QStringList({"Without", "Begin", "Middle", "End", "Random"}));
    QCOMPARE(methods->currentText(), QStringLiteral("Without"));
    QVERIFY(child<QCheckBox>("keepAspectCheckBox")->isChecked());
    auto *directory = child<QLineEdit>("directoryLineEdit");
    QCOMPARE(directory->text(), QDir::homePath());
    // The folder cannot be typed in, while the name format beside it can.
    QVERIFY(directory->isReadOnly());
    QVERIFY(!child<QLineEdit>("formatLineEdit")->isReadOnly());
    auto *link = child<QLabel>("tarvelloLabel");
    QVERIFY(link->openExternalLinks());
    // One link, in a qt element, that shows the address it opens; the address is free.
    static const QRegularExpression shown(R"re(^<qt><a href="(https?://[^"]+)">\1</a></qt>$)re");
    // The back-reference in the pattern makes the visible text repeat the href exactly. The raw
    // string has its own delimiter because the pattern contains a parenthesis followed by a quote,
    // which would end a plain one.
    QVERIFY2(shown.match(link->text()).hasMatch(), qPrintable(link->text()));
}

void TestTcMainDialog::keepAspectSwitch() {
    auto *keep = child<QCheckBox>("keepAspectCheckBox");
    auto *methods = child<QComboBox>("cutMethodComboBox");
    auto *label = child<QLabel>("cutMethodLabel");
    // A choice other than the default, so that the last check can tell a kept selection from one
    // that was reset.
    methods->setCurrentIndex(2);
    keep->click();
    // The first click unchecks the box, which disables the method and its label; the second brings
    // both back.
    QVERIFY(!methods->isEnabled() && !label->isEnabled());
    keep->click();
    QVERIFY(methods->isEnabled() && label->isEnabled());
    QCOMPARE(methods->currentText(), QStringLiteral("Middle"));
}

void TestTcMainDialog::browseDirectory() {
    QTemporaryDir target;
    QVERIFY(target.isValid());
    QString startedIn;
    whenModal<QFileDialog>([&](QFileDialog *chooser) {
        // Read before setDirectory, which would otherwise replace the folder the chooser opened
        // in.
        startedIn = chooser->directory().absolutePath();
        chooser->setDirectory(target.path());
        // accept() is protected in QFileDialog and public in QDialog; being virtual, it still runs
        // the file dialog's version.
        static_cast<QDialog *>(chooser)->accept();
    });
    QTest::mouseClick(child<QToolButton>("browseDirToolButton"), Qt::LeftButton);
    QCOMPARE(startedIn, QDir::homePath());
    auto *directory = child<QLineEdit>("directoryLineEdit");
    QCOMPARE(directory->text(), target.path());
    // The new path is also selected from end to end, not merely shown.
    QCOMPARE(directory->selectedText(), target.path());
}

void TestTcMainDialog::browseCancelled() {
    // Dismissing the chooser must leave the folder at its starting value, the home directory.
    whenModal<QFileDialog>([](QFileDialog *chooser) { chooser->reject(); });
    QTest::mouseClick(child<QToolButton>("browseDirToolButton"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("directoryLineEdit")->text(), QDir::homePath());
}

// Everything is copied out while the help window is open, because it is expected to be gone by the
// time the click is over.
void TestTcMainDialog::helpButton() {
    QString title;
    QSize size, minimum, maximum;
    // Starts as true so that a handler that never ran fails the check below and does not pass for
    // a hidden tree.
    bool treeShown = true;
    QString page;
    whenModal<QDialog>([&](QDialog *help) {
        title = help->windowTitle();
        size = help->size();
        minimum = help->minimumSize();
        maximum = help->maximumSize();
        // The tree view must exist, as the result is dereferenced at once, but it must not be
        // visible.
        treeShown = help->findChild<QTreeView *>(QStringLiteral("treeView"))->isVisible();
        page = help->findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->toPlainText();
        // Closes the window through its own button, so that button is tested along the way.
        help->findChild<QPushButton *>(QStringLiteral("closePushButton"))->click();
    });
    QTest::mouseClick(child<QToolButton>("helpToolButton"), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Help"));
    QCOMPARE(size, QSize(400, 400));
    QCOMPARE(minimum, QSize(400, 400));
    QCOMPARE(maximum, QSize(400, 400));
    QVERIFY(!treeShown);
    QVERIFY2(page.contains(QLatin1String("%filename%")), "format.htm sits in help/ beside us");
    // No dialog may remain among the children, or each press of the help button would leave
    // another one behind.
    QVERIFY2(!dialog->findChild<QDialog *>(), "the help window lives for one showing");
}

void TestTcMainDialog::closeButton() {
    QTest::mouseClick(child<QPushButton>("closePushButton"), Qt::LeftButton);
    // Closing only hides the window. The object must still be there, since this line reads it and
    // cleanup deletes it.
    QVERIFY(!dialog->isVisible());
}

// The static operation takes the combo box's names, each for its own cut, and
// nothing else: a name that is not one of them gives no picture. 40 x 30 into
// 15 x 15: a cut scales to 20 x 15 (15 * 40 / 30) and takes 15 columns at 0, at
// 5 / 2 or at 5; "Without" fits it in 15 x 11 (15 * 30 / 40). The toolkit's own
// smooth scaling is the reference for the pixels.
void TestTcMainDialog::resizePixmapNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("scaled"); // empty: no picture
    QTest::addColumn<QRect>("kept");   // of the scaled picture
    // The shorter side fills the square and the longer one sticks out by 5 columns; the three cuts
    // differ only in which columns they keep.
    const QSize expanded(20, 15);
    QTest::newRow("Without") << "Without" << QSize(15, 11) << QRect(0, 0, 15, 11);
    QTest::newRow("Begin") << "Begin" << expanded << QRect(0, 0, 15, 15);
    // 5 / 2 is a whole-number division, so the cut starts at column 2 and keeps columns 2 to 16,
    // with three left over on the right.
    QTest::newRow("Middle") << "Middle" << expanded << QRect(2, 0, 15, 15);
    QTest::newRow("End") << "End" << expanded << QRect(5, 0, 15, 15);
    // Names are matched with their exact case: "middle" is as unknown as "Centre".
    QTest::newRow("lower case") << "middle" << QSize() << QRect();
    QTest::newRow("unknown") << "Centre" << QSize() << QRect();
    QTest::newRow("empty") << "" << QSize() << QRect();
}

void TestTcMainDialog::resizePixmapNames() {
    QFETCH(QString, name);
    QFETCH(QSize, scaled);
    QFETCH(QRect, kept);
    QImage source(40, 30, QImage::Format_RGB32);
    // Red grows with x and green with y, up to 39 * 6 = 234 and 29 * 8 = 232. Nothing overflows a
    // byte and no two pixels share a colour, so a cut that is off by one column shows up.
    for (int x = 0; x < source.width(); ++x)
        for (int y = 0; y < source.height(); ++y)
            source.setPixel(x, y, qRgb(x * 6, y * 8, 0));
    const QPixmap pixmap = QPixmap::fromImage(source);
    const QImage result = TcMainDialog::resizePixmap(pixmap, 15, 15, true, name).toImage();
    // A default QSize counts as empty and marks the names that must give a null picture. The
    // return keeps the reference below from being built from an empty size.
    if (scaled.isEmpty()) {
        QVERIFY(result.isNull());
        return;
    }
    // The whole picture is scaled first and cut afterwards, as smooth scaling of a piece cut out
    // beforehand would give other pixels at its edges.
    const QImage expected =
        pixmap.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage().copy(kept);
    QCOMPARE(result.size(), kept.size());
    // The reference is brought to the result's pixel format, so that only the pixels are compared
    // and not how they are stored.
    QCOMPARE(result, expected.convertToFormat(result.format()));
}

QTEST_MAIN(TestTcMainDialog)
#include "tst_tcmaindialog.moc"
