/*
 * Drives the main dialog's source list through its own widgets and compares the rows, output
 * folder and button states that come out. One set of photos and decoys is written into two folders
 * once and then shared by the tests, which only read them, while every test run gets a new dialog.
 * Photos go in through addAndWait, the constructor's list or a file chooser, and the tests look at
 * the list once the dialog is idle again. Whatever answers a modal window or cancels an adding has
 * to be armed before the call that starts it.
 */
#include "enginetestmain.h"
#include "jxlcodec.h"
#include "modaldriver.h"
#include "tcmaindialog.h"
#include "testphotos.h"
#include "windowruns.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {
// Cancels the adding's progress window as soon as its label reads text.
void cancelAt(const QString &text) {
    // Parented to the application, so it outlives this function and keeps polling while the caller
    // is inside addAndWait. If the label never reads the text, nothing here stops it before the
    // application ends.
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, text] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(window);
            // The label must match exactly and the window must be visible; a hidden progress
            // window that still carries the text does not count.
            if (progress && progress->isVisible() && progress->labelText() == text) {
                progress->cancel();
                // Deleted later and not at once, because this lambda is running from the timer's
                // own signal. The timer is also the connection's context object, so its end
                // removes the connection.
                timer->deleteLater();
                return;
            }
        }
    });
    // An interval of 0 fires on each pass of the event loop, so a label that is shown only briefly
    // still has a chance to be seen.
    timer->start(0);
}
} // namespace

// The list of source photos: adding, duplicates, rows, output folder, buttons.
class TestSourceList : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void adding_data();
    void adding();
    void startList();
    void rowContents_data();
    void rowContents();
    void orientationInList();
    void outputDirectory_data();
    void outputDirectory();
    void cancel_data();
    void cancel();
    void cancelEndsTheAddingFirst();
    void removeAndClear();
    void selectFromHome();
    void doubleClickPreviews_data();
    void doubleClickPreviews();

  private:
    // Looks the widget up anew in the current dialog, which matters after startList has replaced
    // it. The result is null when no child has both this type and this object name, and the
    // callers dereference it unchecked.
    template <typename T> T *child(const char *name) const {
        return dialog->findChild<T *>(QString::fromLatin1(name));
    }
    QStringList listedPaths() const;
    void pickDirectory(const QString &path);

    // The folder is deleted together with the test object. The two QDir members are only paths
    // into it and mean nothing until initTestCase has set them.
    QTemporaryDir photos;
    QDir one, two;
    // Owned by the test: made in init, deleted in cleanup, replaced halfway by startList.
    TcMainDialog *dialog = nullptr;
};

// Runs once before all tests. The file names matter, since the data tables refer to them and
// several names deliberately disagree with the content.
void TestSourceList::initTestCase() {
    QVERIFY(photos.isValid());
    QDir root(photos.path());
    // folder.jpg is a directory with a photo's name, to be skipped by the adding.
    QVERIFY(root.mkpath("one") && root.mkpath("two") && root.mkpath("folder.jpg"));
    one = QDir(root.filePath("one"));
    two = QDir(root.filePath("two"));
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
        QVERIFY(!writePhoto(one, name, QSize(64, 48)).isEmpty());
    QVERIFY(!writePhoto(two, "f.jpg", QSize(64, 48)).isEmpty());
    // These two larger sizes serve rowContents, which expects the full size in the row whatever
    // size the thumbnail was decoded at.
    QVERIFY(!writePhoto(one, "wide.jpg", QSize(1600, 700)).isEmpty());
    QVERIFY(!writePhoto(one, "big.jpg", QSize(4000, 3000)).isEmpty());
    // A true JPEG with no suffix, so it can be listed only if the content is looked at.
    QVERIFY(QFile::copy(one.filePath("a.jpg"), one.filePath("noextension")));
    QImage png(32, 32, QImage::Format_RGB32);
    png.fill(Qt::red);
    // Both files have a .jpg name and other content. The PNG is expected in the list, the BMP is
    // not.
    QVERIFY(png.save(one.filePath("png.jpg"), "PNG"));
    QVERIFY(png.save(one.filePath("bmp.jpg"), "BMP"));
    QVERIFY(QFile::copy(TEST_DATA_DIR "/heic/rotated.heic", one.filePath("phone.heic")));
    QFile text(one.filePath("text.jpg"));
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a photo") > 0);
    text.close();
    // Opening for writing is enough to create a file of zero bytes; the destructor closes it.
    QFile empty(one.filePath("empty.jpg"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
}

// Qt Test calls this before every test function and again for every data row, so no row sees
// photos or a picked folder left by another.
void TestSourceList::init() {
    dialog = new TcMainDialog(QStringList());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

// Runs after a failed check too, so a dialog never stays open into the next row. Deleting null is
// harmless, and the reset keeps a stale pointer from being used.
void TestSourceList::cleanup() {
    delete dialog;
    dialog = nullptr;
}

// Gives the paths in row order, so comparing the result checks the order as well as the content.
// The full path sits in the user data of column 0; the visible text in column 2 is only the file
// name.
QStringList TestSourceList::listedPaths() const {
    QStringList paths;
    auto *tree = child<QTreeWidget>("treeWidget");
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        paths << tree->topLevelItem(i)->data(0, Qt::UserRole).toString();
    return paths;
}

// Chooses path as a user would with the browse button. The handler has to be waiting before the
// click, since the click is what opens the chooser.
void TestSourceList::pickDirectory(const QString &path) {
    whenModal<QFileDialog>([path](QFileDialog *chooser) {
        chooser->setDirectory(path);
        // QFileDialog declares accept() protected while QDialog has it public, hence the cast. The
        // call is virtual, so the file dialog's own version still runs.
        static_cast<QDialog *>(chooser)->accept();
    });
    QTest::mouseClick(child<QToolButton>("browseDirToolButton"), Qt::LeftButton);
}

// The first two columns go in as two separate addings, so a duplicate can be met inside one call
// or against rows already there. The third is the list expected after both, in order.
void TestSourceList::adding_data() {
    // Names are inside the folder "one"; "-" stands for the empty path.
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("order kept") << QStringList{"c.jpg", "a.jpg", "b.jpg"} << QStringList{}
                                << QStringList{"c.jpg", "a.jpg", "b.jpg"};
    QTest::newRow("twice in one call")
        << QStringList{"a.jpg", "b.jpg", "a.jpg"} << QStringList{} << QStringList{"a.jpg", "b.jpg"};
    // The repeated a.jpg keeps its old place: the result is a, b and not b, a.
    QTest::newRow("again later") << QStringList{"a.jpg"} << QStringList{"b.jpg", "a.jpg"}
                                 << QStringList{"a.jpg", "b.jpg"};
    // The one good photo comes last, so the row also shows that a bad entry is passed over and
    // does not end the adding.
    QTest::newRow("unreadable skipped")
        << QStringList{"missing.jpg", "folder.jpg", "-",    "bmp.jpg",
                       "text.jpg",    "empty.jpg",  "a.jpg"}
        << QStringList{} << QStringList{"a.jpg"};
    QTest::newRow("other photo formats, by content")
        << QStringList{"png.jpg", "phone.heic"} << QStringList{}
        << QStringList{"png.jpg", "phone.heic"};
    QTest::newRow("JPEG without extension")
        << QStringList{"noextension"} << QStringList{} << QStringList{"noextension"};
}

// Each data row leaves at least one photo listed, which is why OK and Apply are expected to be
// enabled without a condition.
void TestSourceList::adding() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, listed);
    // Turns "-" into an empty path before filePath can make it a file name inside the folder.
    const auto inOne = [this](const QStringList &names) {
        QStringList paths;
        for (const QString &name : names)
            paths << (name == QLatin1String("-") ? QString() : one.filePath(name));
        return paths;
    };
    QVERIFY(addAndWait(dialog, inOne(first)));
    QVERIFY(addAndWait(dialog, inOne(second)));
    QCOMPARE(listedPaths(), inOne(listed));
    QVERIFY(child<QPushButton>("okPushButton")->isEnabled());
    QVERIFY(child<QPushButton>("applyPushButton")->isEnabled());
}

void TestSourceList::startList() {
    // The dialog from init had an empty list, so it is replaced; cleanup then deletes the new one.
    delete dialog;
    dialog = new TcMainDialog(
        {one.filePath("b.jpg"), "-f", one.filePath("b.jpg"), one.filePath("a.jpg")});
    QVERIFY(waitUntilIdle(dialog));
    // Of the four arguments two remain: "-f" gives no row and the second b.jpg is a duplicate. The
    // order is that of the arguments, not of the alphabet.
    QCOMPARE(listedPaths(), QStringList({one.filePath("b.jpg"), one.filePath("a.jpg")}));
    QCOMPARE(child<QLineEdit>("directoryLineEdit")->text(), one.absolutePath());
    QVERIFY(child<QPushButton>("applyPushButton")->isEnabled());
    // Apply needs rows, but Remove needs a current row, and adding photos does not make one
    // current.
    QVERIFY(!child<QPushButton>("removePushButton")->isEnabled());
}

void TestSourceList::rowContents_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("small") << "a.jpg" << QSize(64, 48);
    QTest::newRow("decoded whole") << "wide.jpg" << QSize(1600, 700);
    QTest::newRow("decoded at an eighth") << "big.jpg" << QSize(4000, 3000);
    // The size is the one after turning the picture upright, so the height is the larger side.
    QTest::newRow("HEIC, upright") << "phone.heic" << QSize(120, 160);
}

void TestSourceList::rowContents() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QString path = one.filePath(name);
    QVERIFY(addAndWait(dialog, {path}));
    const QTreeWidgetItem *row = child<QTreeWidget>("treeWidget")->topLevelItem(0);
    QVERIFY(row);
    QCOMPARE(row->text(0), QString::number(size.width()));
    QCOMPARE(row->text(1), QString::number(size.height()));
    QCOMPARE(row->text(2), name);
    QCOMPARE(row->data(0, Qt::UserRole).toString(), path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray md5 = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
    // Column 1 carries the MD5 of the whole file as upper-case hex, so a hash of part of the file
    // or of the decoded picture would not match.
    QCOMPARE(row->data(1, Qt::UserRole).toString(), QString::fromLatin1(md5.toHex().toUpper()));
    const QImage thumbnail = row->data(2, Qt::DecorationRole).value<QImage>();
    QCOMPARE(thumbnail.height(), 24);
    // The division drops the fraction, so one pixel of difference is allowed. For wide.jpg 24 *
    // 1600 / 700 is 54.86: the code gets 54, and a thumbnail rounded to 55 passes as well.
    QVERIFY(qAbs(thumbnail.width() - 24 * size.width() / size.height()) <= 1);
}

// Adds the same scene in all eight orientations and expects eight rows that look alike, with the
// first as the reference.
void TestSourceList::orientationInList() {
    QStringList paths;
    for (int orientation = 1; orientation <= 8; ++orientation)
        paths << fixture(orientation);
    QVERIFY(addAndWait(dialog, paths));
    auto *tree = child<QTreeWidget>("treeWidget");
    QCOMPARE(tree->topLevelItemCount(), 8);
    const QImage upright = tree->topLevelItem(0)->data(2, Qt::DecorationRole).value<QImage>();
    // Guards the test itself. If a mirrored thumbnail differed by 20 or less, the limit used in
    // the loop below could not tell a wrongly turned picture from a right one.
    QVERIFY2(meanDifference(upright, upright.mirrored(true, false)) > 20,
             "the comparison tells a mirrored picture");
    for (int i = 0; i < 8; ++i) {
        const QTreeWidgetItem *row = tree->topLevelItem(i);
        QCOMPARE(row->text(0) + "x" + row->text(1), QStringLiteral("1800x1200"));
        const QImage thumbnail = row->data(2, Qt::DecorationRole).value<QImage>();
        // The height is fixed at 24, so the width is 24 * 1800 / 1200 = 36. A thumbnail left on
        // its side would have another shape.
        QCOMPARE(thumbnail.size(), QSize(36, 24));
        QVERIFY2(meanDifference(thumbnail, upright) < 20, qPrintable(row->text(2)));
    }
}

void TestSourceList::outputDirectory_data() {
    // Steps: "+name" adds from one/ or two/ ("+two/f.jpg"), "-" removes the current
    // (last) row, "pick" chooses two/ with the browse button, "clear" clears.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected"); // "one", "two" or "home"
    QTest::newRow("one folder") << QStringList{"+a.jpg", "+b.jpg"} << "one";
    QTest::newRow("two folders") << QStringList{"+a.jpg", "+two/f.jpg"} << "home";
    // With f.jpg gone only a photo from one/ is left, so the folder must be worked out again after
    // a removal and not only after an adding.
    QTest::newRow("mixed, then the odd one removed")
        << QStringList{"+a.jpg", "+two/f.jpg", "-"} << "one";
    QTest::newRow("only row removed") << QStringList{"+a.jpg", "-"} << "home";
    // A folder picked by hand wins over the folder of the photos, whether they come before or
    // after it.
    QTest::newRow("picked, then added") << QStringList{"pick", "+a.jpg"} << "two";
    QTest::newRow("picked, then removed") << QStringList{"+a.jpg", "pick", "-"} << "two";
    // Clear also forgets the pick, so two/ must not come back. The folder expected after the next
    // adding is home, although b.jpg lies in one/.
    QTest::newRow("picked, cleared, added")
        << QStringList{"pick", "+a.jpg", "clear", "+b.jpg"} << "home";
    QTest::newRow("empty list added") << QStringList{"+"} << "home";
}

void TestSourceList::outputDirectory() {
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    auto *tree = child<QTreeWidget>("treeWidget");
    for (const QString &step : steps) {
        // Has to come before the startsWith test, which a lone "+" would pass too, with an empty
        // name.
        if (step == QLatin1String("+")) {
            QVERIFY(addAndWait(dialog, {}));
        } else if (step.startsWith(QLatin1Char('+'))) {
            const QString name = step.mid(1);
            // mid(4) cuts off "two/", so "two/f.jpg" becomes f.jpg in the second folder.
            QVERIFY(addAndWait(dialog, {name.startsWith("two/") ? two.filePath(name.mid(4))
                                                                : one.filePath(name)}));
        } else if (step == QLatin1String("-")) {
            // Needs at least one row. Removing acts on the current row, so the last one is made
            // current first.
            tree->setCurrentItem(tree->topLevelItem(tree->topLevelItemCount() - 1));
            QTest::mouseClick(child<QPushButton>("removePushButton"), Qt::LeftButton);
        } else if (step == QLatin1String("pick")) {
            pickDirectory(two.absolutePath());
        } else {
            QTest::mouseClick(child<QPushButton>("clearPushButton"), Qt::LeftButton);
        }
    }
    const QString folder = expected == QLatin1String("one")   ? one.absolutePath()
                           : expected == QLatin1String("two") ? two.absolutePath()
                                                              : QDir::homePath();
    QCOMPARE(child<QLineEdit>("directoryLineEdit")->text(), folder);
    // The buttons depend on the rows alone: after "+a.jpg", "pick", "-" the folder is still two/,
    // yet both buttons must be disabled.
    const bool hasRows = tree->topLevelItemCount() > 0;
    QCOMPARE(child<QPushButton>("okPushButton")->isEnabled(), hasRows);
    QCOMPARE(child<QPushButton>("applyPushButton")->isEnabled(), hasRows);
}

// The label counts from 1 and names the photo being worked on, so a cancel at the third leaves the
// two before it.
void TestSourceList::cancel_data() {
    QTest::addColumn<QString>("cancelAtLabel");
    QTest::addColumn<int>("rows");
    QTest::newRow("before the first") << "Addind JPEG file 1 of 5" << 0;
    QTest::newRow("at the third") << "Addind JPEG file 3 of 5" << 2;
}

void TestSourceList::cancel() {
    QFETCH(QString, cancelAtLabel);
    QFETCH(int, rows);
    QStringList paths;
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
        paths << one.filePath(name);
    // Armed first, because addAndWait comes back only when the adding is over.
    cancelAt(cancelAtLabel);
    QVERIFY(addAndWait(dialog, paths));
    // Photos listed before the cancel stay: with rows = 2 this is a.jpg and b.jpg, with 0 the list
    // is empty.
    QCOMPARE(listedPaths(), paths.mid(0, rows));
    QCOMPARE(child<QPushButton>("applyPushButton")->isEnabled(), rows > 0);
    QCOMPARE(child<QLineEdit>("directoryLineEdit")->text(),
             rows > 0 ? one.absolutePath() : QDir::homePath());
}

// Cancel, then Clear at once: the list is the cancelled adding's until it has ended.
void TestSourceList::cancelEndsTheAddingFirst() {
    // A row from an earlier adding, to show that the early Clear takes neither old nor new rows.
    QVERIFY(addAndWait(dialog, {two.filePath("f.jpg")}));
    QStringList paths;
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
        paths << one.filePath(name);
    // Without this flag the test would pass even if the click during the adding had never been
    // made.
    bool clearedDuringAdding = false;
    cancelThen("Addind JPEG file 3 of 5", 0, [&] {
        QTest::mouseClick(child<QPushButton>("clearPushButton"), Qt::LeftButton);
        clearedDuringAdding = true;
    });
    QVERIFY(addAndWait(dialog, paths));
    QVERIFY(clearedDuringAdding);
    // The click on Clear had no effect: the old row and the two photos added before the cancel are
    // all there.
    QCOMPARE(listedPaths(), QStringList({two.filePath("f.jpg"), paths[0], paths[1]}));
    // Once the adding has ended the window takes input again, and the same click now empties the
    // list.
    QVERIFY(dialog->isEnabled());
    QTest::mouseClick(child<QPushButton>("clearPushButton"), Qt::LeftButton);
    QVERIFY(listedPaths().isEmpty());
    // What Clear and Remove took away may be listed again.
    QVERIFY(addAndWait(dialog, {paths[0], paths[1]}));
    auto *tree = child<QTreeWidget>("treeWidget");
    tree->setCurrentItem(tree->topLevelItem(0));
    QTest::mouseClick(child<QPushButton>("removePushButton"), Qt::LeftButton);
    QVERIFY(addAndWait(dialog, {paths[0]}));
    // The photo added again goes to the end, so the order is now reversed.
    QCOMPARE(listedPaths(), QStringList({paths[1], paths[0]}));
}

void TestSourceList::removeAndClear() {
    QVERIFY(
        addAndWait(dialog, {one.filePath("a.jpg"), one.filePath("b.jpg"), one.filePath("c.jpg")}));
    auto *tree = child<QTreeWidget>("treeWidget");
    auto *remove = child<QPushButton>("removePushButton");
    QVERIFY(!remove->isEnabled());
    // Making a row current is what enables Remove and both preview buttons.
    tree->setCurrentItem(tree->topLevelItem(1));
    QVERIFY(remove->isEnabled() && child<QPushButton>("previewPushButton")->isEnabled() &&
            child<QPushButton>("previewResultPushButton")->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(listedPaths(), QStringList({one.filePath("a.jpg"), one.filePath("c.jpg")}));
    QVERIFY(child<QPushButton>("applyPushButton")->isEnabled());
    QTest::mouseClick(child<QPushButton>("clearPushButton"), Qt::LeftButton);
    QCOMPARE(tree->topLevelItemCount(), 0);
    QVERIFY(!remove->isEnabled());
    QVERIFY(!child<QPushButton>("okPushButton")->isEnabled());
}

// Reads the chooser's start folder and filters, then picks three photos from another folder
// through it.
void TestSourceList::selectFromHome() {
    QString startedIn;
    QStringList filters;
    whenModal<QFileDialog>([&](QFileDialog *chooser) {
        startedIn = chooser->directory().absolutePath();
        filters = chooser->nameFilters();
        chooser->setDirectory(one.absolutePath());
        // selectFile leaves the name field alone while it has the focus, which it
        // may have been given already on a busy machine: then nothing is chosen.
        if (QWidget *focused = chooser->focusWidget())
            focused->clearFocus();
        // Several names go into the name field as one string, each in quotes, the form the dialog
        // uses for a multiple choice.
        chooser->selectFile(QStringLiteral("\"a.jpg\" \"b.jpg\" \"phone.heic\""));
        static_cast<QDialog *>(chooser)->accept();
    });
    QTest::mouseClick(child<QPushButton>("selectPushButton"), Qt::LeftButton);
    QVERIFY(waitUntilIdle(dialog));
    QCOMPARE(startedIn, QDir::homePath());
    // The JPEG XL pattern is offered only when the engine can handle the format, so the expected
    // text depends on the build.
    const QString jxl = engine::jxlSupported() ? " *.jxl" : "";
    QCOMPARE(filters, QStringList("Image Files (*.jpg *.jpeg *.png *.webp *.tif *.tiff *.heic "
                                  "*.heif *.gif" +
                                  jxl + ")"));
    QCOMPARE(listedPaths(), QStringList({one.filePath("a.jpg"), one.filePath("b.jpg"),
                                         one.filePath("phone.heic")}));
    // A chooser that is dismissed must leave the three rows as they are.
    whenModal<QFileDialog>([](QFileDialog *chooser) { chooser->reject(); });
    QTest::mouseClick(child<QPushButton>("selectPushButton"), Qt::LeftButton);
    QCOMPARE(listedPaths().size(), 3);
}

void TestSourceList::doubleClickPreviews_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("JPEG, EXIF turn") << fixture(6) << "Landscape_6.jpg" << QSize(1800, 1200);
    QTest::newRow("HEIC, irot turn")
        << one.filePath("phone.heic") << "phone.heic" << QSize(120, 160);
}

void TestSourceList::doubleClickPreviews() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QVERIFY(addAndWait(dialog, {path}));
    auto *tree = child<QTreeWidget>("treeWidget");
    QString title;
    QSize shown;
    whenModal<QDialog>([&](QDialog *preview) {
        title = preview->windowTitle();
        // The picture's size is read from the window's maximum size, and before close(), while the
        // preview surely exists.
        shown = preview->maximumSize();
        preview->close();
    });
    // The rectangle is in viewport coordinates, so the mouse events go to the viewport and not to
    // the tree.
    const QRect cell = tree->visualItemRect(tree->topLevelItem(0));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, cell.center());
    // The title is still empty if no preview opened, so this also fails when the double click does
    // nothing.
    QCOMPARE(title, QStringLiteral("Image Preview: ") + name);
    QCOMPARE(shown, size);
}

ENGINE_TEST_MAIN(TestSourceList)
#include "tst_sourcelist.moc"
