#include "modaldriver.h"
#include "tcmaindialog.h"
#include "testphotos.h"

#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>

namespace {
// Counts the times a widget is enabled again: the window is disabled for each
// adding and enabled once it has ended.
class ReenableCounter : public QObject {
  public:
    int count = 0;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::EnabledChange && static_cast<QWidget *>(watched)->isEnabled())
            ++count;
        return false;
    }
};
} // namespace

// Files and folders dragged onto the main window, as a file manager drops them.
class TestDropOnWindow : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void drop_data();
    void drop();
    void noPhoto();
    void cancelDuringAFolder();
    void cancelWhileWalking();

  private:
    template <typename T> T *child(const char *name) const {
        return dialog->findChild<T *>(QString::fromLatin1(name));
    }
    QWidget *target(const QString &name) const;
    QString at(const QString &relative) const { return QDir(root.path()).filePath(relative); }
    bool dragAndDrop(const QStringList &names, QWidget *onto);
    QStringList listedPaths() const;

    QTemporaryDir root;
    TcMainDialog *dialog = nullptr;
};

// album/ holds photos at two depths, a hidden folder with a photo, a link back
// to itself (a loop) and a file that is no photo; loose/ holds single files.
void TestDropOnWindow::initTestCase() {
    QVERIFY(root.isValid());
    QDir top(root.path());
    for (const char *folder : {"album/2009/July", "album/.thumbnails", "loose"})
        QVERIFY(top.mkpath(folder));
    for (const char *name :
         {"album/b.jpg", "album/a.jpg", "album/2009/July/c.jpg", "album/2009/d.jpg",
          "album/.thumbnails/t.jpg", "loose/x.jpg", "loose/y.jpg", "loose/z.jpg"})
        QVERIFY(!writePhoto(top, QString::fromLatin1(name), QSize(64, 48)).isEmpty());
    QVERIFY(QFile::link(at("album"), at("album/2009/July/again")));
    for (const char *name : {"album/notes.txt", "loose/notes.txt"}) {
        QFile text(at(QString::fromLatin1(name)));
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("no photo") > 0);
    }
}

void TestDropOnWindow::init() {
    dialog = new TcMainDialog(QStringList());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

void TestDropOnWindow::cleanup() {
    delete dialog;
    dialog = nullptr;
}

QWidget *TestDropOnWindow::target(const QString &name) const {
    if (name == QLatin1String("list"))
        return child<QTreeWidget>("treeWidget")->viewport();
    if (name == QLatin1String("name field"))
        return child<QLineEdit>("formatLineEdit");
    return dialog;
}

QStringList TestDropOnWindow::listedPaths() const {
    QStringList paths;
    auto *tree = child<QTreeWidget>("treeWidget");
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        paths << tree->topLevelItem(i)->data(0, Qt::UserRole).toString();
    return paths;
}

// Sends the events a drop brings with Shift held, so that the drop proposes a
// move, with copying allowed. Names that contain "://" are taken as URLs. True when the
// window took the drop, which must then be a copy: a source told "moved" may
// delete the photos.
bool TestDropOnWindow::dragAndDrop(const QStringList &names, QWidget *onto) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &name : names)
        urls << (name.contains("://") ? QUrl(name) : QUrl::fromLocalFile(at(name)));
    data.setUrls(urls);
    data.setText(at(names.value(0))); // as file managers do: plain text beside the URLs
    const QPoint point = onto->rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(point, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    if (enter.proposedAction() != Qt::MoveAction)
        qFatal("the drag proposes no move");
    QApplication::sendEvent(onto, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(point, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(onto, &drop);
    return drop.isAccepted() && drop.dropAction() == Qt::CopyAction &&
           enter.dropAction() == Qt::CopyAction;
}

void TestDropOnWindow::drop_data() {
    QTest::addColumn<QString>("onto");
    QTest::addColumn<QList<QStringList>>("drops"); // one list of names per drop
    QTest::addColumn<QStringList>("listed");
    // By path: digits before letters, upper case before lower case.
    const QStringList album{"album/2009/July/c.jpg", "album/2009/d.jpg", "album/a.jpg",
                            "album/b.jpg"};
    QTest::newRow("files in the order dropped")
        << "list" << QList<QStringList>{{"loose/z.jpg", "loose/x.jpg", "loose/y.jpg"}}
        << QStringList{"loose/z.jpg", "loose/x.jpg", "loose/y.jpg"};
    QTest::newRow("a folder tree: sorted, no hidden folder, no loop")
        << "list" << QList<QStringList>{{"album"}} << album;
    QTest::newRow("onto the window, a file of the folder first")
        << "window" << QList<QStringList>{{"album/b.jpg", "album"}}
        << QStringList{"album/b.jpg", "album/2009/July/c.jpg", "album/2009/d.jpg", "album/a.jpg"};
    QTest::newRow("onto a text field: paths, not text")
        << "name field" << QList<QStringList>{{"loose/y.jpg", "loose/notes.txt"}}
        << QStringList{"loose/y.jpg"};
    QTest::newRow("two drops, the second again and more")
        << "list" << QList<QStringList>{{"loose/y.jpg"}, {"loose", "album/2009"}}
        << QStringList{"loose/y.jpg", "loose/x.jpg", "loose/z.jpg", "album/2009/July/c.jpg",
                       "album/2009/d.jpg"};
}

void TestDropOnWindow::drop() {
    QFETCH(QString, onto);
    QFETCH(QList<QStringList>, drops);
    QFETCH(QStringList, listed);
    for (const QStringList &names : drops) {
        const qsizetype before = listedPaths().size();
        QVERIFY(dragAndDrop(names, target(onto)));
        QTRY_VERIFY(dialog->isEnabled() && listedPaths().size() > before);
    }
    QStringList expected;
    for (const QString &name : listed)
        expected << at(name);
    QTRY_COMPARE(listedPaths(), expected);
    QVERIFY(child<QPushButton>("okPushButton")->isEnabled());
    // The rows' common folder, else home: never the dropped paths as text.
    QString common = QFileInfo(expected.first()).absolutePath();
    for (const QString &path : expected)
        common = QFileInfo(path).absolutePath() == common ? common : QDir::homePath();
    QCOMPARE(child<QLineEdit>("directoryLineEdit")->text(), common);
    QCOMPARE(child<QLineEdit>("formatLineEdit")->text(),
             QStringLiteral("%filename%_%width%x%height%"));
}

// What holds no photo adds nothing and says nothing, as a file given that cannot
// be read, also one named as a photo; what is no local file is refused.
void TestDropOnWindow::noPhoto() {
    ReenableCounter addings;
    dialog->installEventFilter(&addings);
    QVERIFY(dragAndDrop({"loose/notes.txt", "album/.thumbnails/../notes.txt"}, target("list")));
    QVERIFY(!dragAndDrop({"https://example.org/photo.jpg"}, target("list")));
    QVERIFY(QDir(root.path()).mkpath("empty") && QDir(root.path()).mkpath("unreadable"));
    QFile named(at("unreadable/no-photo.jpg"));
    QVERIFY(named.open(QIODevice::WriteOnly) && named.write("no photo") > 0);
    named.close();
    QVERIFY(dragAndDrop({"empty"}, target("window")));
    QTRY_COMPARE(addings.count, 1); // the drops, added together, have been looked through
    QVERIFY(dragAndDrop({"unreadable"}, target("list")));
    QTRY_COMPARE(addings.count, 2);
    QVERIFY(dialog->isEnabled());
    QVERIFY(listedPaths().isEmpty());
    QVERIFY(!child<QPushButton>("okPushButton")->isEnabled());
    QCOMPARE(child<QLineEdit>("directoryLineEdit")->text(), QDir::homePath());
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<QMessageBox *>(window) || !window->isVisible(), "a message");
}

// A folder goes through the adding's progress window, and its Cancel.
void TestDropOnWindow::cancelDuringAFolder() {
    bool cancelled = false;
    cancelThen("Addind JPEG file 3 of 4", 0, [&cancelled] { cancelled = true; });
    QVERIFY(dragAndDrop({"album"}, target("list")));
    QTRY_VERIFY(cancelled && dialog->isEnabled());
    QCOMPARE(listedPaths(), QStringList({at("album/2009/July/c.jpg"), at("album/2009/d.jpg")}));
}

// The folder is walked behind the same progress window, which takes Cancel
// before any photo is listed.
void TestDropOnWindow::cancelWhileWalking() {
    bool cancelled = false;
    cancelThen("Addind JPEG file(s)...", 0, [&cancelled] { cancelled = true; });
    QVERIFY(dragAndDrop({"album", "loose"}, target("list")));
    QTRY_VERIFY(cancelled && dialog->isEnabled());
    QVERIFY(listedPaths().isEmpty());
    QVERIFY(!dialog->findChild<QProgressDialog *>());
}

QTEST_MAIN(TestDropOnWindow)
#include "tst_droponwindow.moc"
