/*
 * Tests the help window at three levels: the text that loadPage puts into the browser, the modal
 * showing by showPage, and the renewal of its texts on a language change. Pages are found by name
 * in help/ beside the test program, and one data row writes its own page there and removes it
 * again. Since showPage blocks, a callback handed to whenModal beforehand inspects the open window
 * and closes it.
 */
#include "modaldriver.h"
#include "tchelpdialog.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeView>
#include <QtTest>

// The help window reads its pages from help/ beside the program; the build
// puts format.htm there for the tests as well.
class TestTcHelpDialog : public QObject {
    Q_OBJECT

  private slots:
    void loadPage_data();
    void loadPage();
    void showPage_data();
    void showPage();
    void languageChange();

  private:
    static QString helpPath(const QString &page) {
        return QCoreApplication::applicationDirPath() + QLatin1String("/help/") + page;
    }
};

void TestTcHelpDialog::loadPage_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("content"); // written for the test; empty = leave as it is
    QTest::addColumn<QString>("shown");      // a part of the text shown
    QTest::newRow("delivered page") << "format.htm" << QByteArray() << "%count%";
    // The CR LF inside the first paragraph vanishes without leaving a space, so "the
    // name\r\ntemplate" is shown as "the nametemplate". The paragraph boundary still becomes a
    // line break in the plain text.
    QTest::newRow("lines joined without separator")
        << "tst-joined.htm" << QByteArray("<p>the name\r\ntemplate</p>\n<p>next</p>\n")
        << "the nametemplate\nnext";
    QTest::newRow("missing page") << "no-such-page.htm" << QByteArray() << "";
}

void TestTcHelpDialog::loadPage() {
    QFETCH(QString, page);
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);
    // The QFile is closed at the end of this block, which flushes the content before loadPage
    // reads it.
    if (!content.isEmpty()) {
        QFile file(helpPath(page));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    TcHelpDialog help;
    help.loadPage(page);
    const QString text =
        help.findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->toPlainText();
    // Removed before the checks, because a failing check returns from the function at once and
    // would leave the page behind in help/.
    if (!content.isEmpty())
        QFile::remove(helpPath(page));
    // Every text contains the empty string, so a page expected to be blank needs an exact
    // comparison.
    if (shown.isEmpty())
        QCOMPARE(text, QString());
    else
        QVERIFY2(text.contains(shown), qPrintable(text));
}

void TestTcHelpDialog::showPage_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("closeBox"); // the window's close control, else the Close button
    QTest::newRow("page, Close button") << "format.htm" << false;
    QTest::newRow("page, close box") << "format.htm" << true;
    QTest::newRow("no page, Close button") << "no-such-page.htm" << false;
}

void TestTcHelpDialog::showPage() {
    QFETCH(QString, page);
    QFETCH(bool, closeBox);
    TcHelpDialog help;
    QSize size, minimum, maximum;
    // Starts as true so that the check below fails if the callback never runs.
    bool treeShown = true;
    whenModal<TcHelpDialog>([&](TcHelpDialog *shown) {
        size = shown->size();
        minimum = shown->minimumSize();
        maximum = shown->maximumSize();
        // Read while the window is open: once it is hidden, isVisible is false for its children
        // anyway.
        treeShown = shown->findChild<QTreeView *>(QStringLiteral("treeView"))->isVisible();
        if (closeBox)
            shown->close();
        else
            QTest::mouseClick(shown->findChild<QPushButton *>(QStringLiteral("closePushButton")),
                              Qt::LeftButton);
    });
    // Both ways of closing end in Rejected, and the two numbers become a fixed size, with minimum
    // and maximum equal.
    QCOMPARE(help.showPage(page, 400, 300), int(QDialog::Rejected));
    QCOMPARE(size, QSize(400, 300));
    QCOMPARE(minimum, QSize(400, 300));
    QCOMPARE(maximum, QSize(400, 300));
    QVERIFY(!treeShown);
    QCOMPARE(help.windowTitle(), QStringLiteral("Help"));
}

void TestTcHelpDialog::languageChange() {
    TcHelpDialog help;
    auto *close = help.findChild<QPushButton *>(QStringLiteral("closePushButton"));
    // Both texts are spoilt first, so they can match again only if handling the event sets them
    // anew.
    help.setWindowTitle(QStringLiteral("stale"));
    close->setText(QStringLiteral("stale"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&help, &change);
    QCOMPARE(help.windowTitle(), QStringLiteral("Help"));
    QCOMPARE(close->text(), QStringLiteral("Close"));
}

QTEST_MAIN(TestTcHelpDialog)
#include "tst_tchelpdialog.moc"
