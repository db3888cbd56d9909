/*
 * Gives the preview window images of different sizes and checks its size, its upper limit, its
 * scroll bars and its title. The sizing and title checks are table-driven: a _data slot fills the
 * columns, and the slot of the same name runs once per row and fetches them. One sizing row is
 * computed from the desktop's width, so its expected values vary with the machine. Each check
 * builds its own window, so no state passes between them.
 */
#include "enginetestmain.h"
#include "tcpreviewdialog.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

// Sizing of the preview window against the desktop the test runs on.
class TestTcPreviewDialog : public QObject {
    Q_OBJECT

  private slots:
    void sizing_data();
    void sizing();
    void enlargedToTheImage();
    void title_data();
    void title();
};

namespace {
// The virtual geometry spans the screens that share one virtual desktop, so two side by side count
// with their joint width.
QSize desktop() {
    return QGuiApplication::primaryScreen()->virtualGeometry().size();
}
} // namespace

void TestTcPreviewDialog::sizing_data() {
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("horizontalBar");
    QTest::addColumn<bool>("verticalBar");
    const QSize d = desktop();
    QTest::newRow("small: its own size, no bars")
        << QSize(320, 240) << QSize(320, 240) << false << false;
    QTest::newRow("large: default size, both bars")
        << QSize(3000, 2000) << QSize(800, 600) << true << true;
    QTest::newRow("wide strip: height cut, one bar")
        << QSize(3000, 400) << QSize(800, 400) << true << false;
    // On a desktop 1920 wide the image is 1870 x 100: the window is cut to 800 x 100 and needs the
    // horizontal bar. At 800 wide the image is 750 x 100 and fits whole, without a bar.
    const QSize edge(d.width() - 50, 100);
    QTest::newRow("50 narrower than the desktop: default size cut down")
        << edge << QSize(qMin(800, edge.width()), 100) << (edge.width() > 800) << false;
}

void TestTcPreviewDialog::sizing() {
    QFETCH(QSize, image);
    QFETCH(QSize, window);
    QPixmap pixmap(image);
    pixmap.fill(Qt::darkCyan);
    TcPreviewDialog preview;
    preview.setImage(pixmap, QStringLiteral("photo.jpg"));
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QCOMPARE(preview.size(), window);
    QCOMPARE(preview.maximumSize(), image);
    auto *area = preview.findChild<QScrollArea *>();
    QVERIFY(area);
    // A bar counts as present when its policy is ScrollBarAsNeeded; QTEST compares that with the
    // named column of the current row.
    QTEST(area->horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded, "horizontalBar");
    QTEST(area->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded, "verticalBar");
}

void TestTcPreviewDialog::enlargedToTheImage() {
    QPixmap pixmap(3000, 2000);
    pixmap.fill(Qt::darkCyan);
    TcPreviewDialog preview;
    preview.setImage(pixmap, QString());
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // Qt bounds resize() by the maximum size, so 4000 x 4000 ends as the image's 3000 x 2000,
    // where nothing is left to scroll.
    preview.resize(4000, 4000);
    QCOMPARE(preview.size(), QSize(3000, 2000));
    auto *area = preview.findChild<QScrollArea *>();
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestTcPreviewDialog::title_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("named") << "IMG_0001.jpg"
                           << "Image Preview: IMG_0001.jpg";
    QTest::newRow("no name") << ""
                             << "Image Preview";
}

void TestTcPreviewDialog::title() {
    QFETCH(QString, name);
    QPixmap pixmap(10, 10);
    TcPreviewDialog preview;
    preview.setImage(pixmap, name);
    QTEST(preview.windowTitle(), "title");
}

ENGINE_TEST_MAIN(TestTcPreviewDialog)
#include "tst_tcpreviewdialog.moc"
