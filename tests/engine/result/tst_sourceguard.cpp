/*
 * Builds a small folder tree once and asks, row by row, whether an output path leads to one of two
 * source photos. Paths that reach a source by another spelling, a symbolic link, a linked folder
 * or a hard link count as naming it; other files, new files and a dangling link do not. The rows
 * only ask and write nothing, so they can share the tree in any order.
 */
#include "enginefixtures.h"
#include "sourceguard.h"

#include <QTemporaryDir>
#include <QTest>

class TestSourceGuard : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void outputs_data();
    void outputs();

  private:
    QTemporaryDir dir;
};

void TestSourceGuard::initTestCase() {
    QVERIFY(dir.isValid());
    QDir top(dir.path());
    QVERIFY(top.mkdir("photos"));
    QVERIFY(top.mkdir("out"));
    QVERIFY(fixtures::writeBytes(dir.filePath("photos/a.jpg"), "a"));
    QVERIFY(fixtures::writeBytes(dir.filePath("photos/b.jpg"), "b"));
    QVERIFY(fixtures::writeBytes(dir.filePath("out/other.jpg"), "other"));
    QVERIFY(QFile::link(dir.filePath("photos/a.jpg"), dir.filePath("out/symlink.jpg")));
    QVERIFY(QFile::link(dir.filePath("photos"), dir.filePath("linked-photos")));
    // photos/gone.jpg is never made, so this link leads nowhere and cannot stand for a source.
    QVERIFY(QFile::link(dir.filePath("photos/gone.jpg"), dir.filePath("out/dangling.jpg")));
    // QFile::link makes symbolic links on Unix, so the hard link needs the POSIX call. Resolving
    // paths cannot unmask it: out/hardlink.jpg is a full name of its own for the file behind
    // b.jpg.
    QCOMPARE(::link(QFile::encodeName(dir.filePath("photos/b.jpg")).constData(),
                    QFile::encodeName(dir.filePath("out/hardlink.jpg")).constData()),
             0);
}

void TestSourceGuard::outputs_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("namesSource");

    QTest::newRow("same path") << "photos/a.jpg" << true;
    QTest::newRow("other spelling") << "out/../photos/./a.jpg" << true;
    QTest::newRow("symbolic link to a source") << "out/symlink.jpg" << true;
    QTest::newRow("through a linked folder") << "linked-photos/b.jpg" << true;
    QTest::newRow("hard link to a source") << "out/hardlink.jpg" << true;
    QTest::newRow("other existing file") << "out/other.jpg" << false;
    QTest::newRow("new file") << "out/new.jpg" << false;
    QTest::newRow("new file beside the sources") << "photos/a_150x150.jpg" << false;
    QTest::newRow("dangling link") << "out/dangling.jpg" << false;
}

void TestSourceGuard::outputs() {
    QFETCH(QString, output);
    QFETCH(bool, namesSource);

    const QStringList sources{dir.filePath("photos/a.jpg"), dir.filePath("photos/b.jpg")};
    const QString path = dir.path() + '/' + output;
    QCOMPARE(engine::SourceGuard(sources).namesSource(path), namesSource);
    // Sources given relative to the working folder are the same files.
    const QStringList relative{QDir::current().relativeFilePath(sources[0]),
                               QDir::current().relativeFilePath(sources[1])};
    QCOMPARE(engine::SourceGuard(relative).namesSource(path), namesSource);
}

QTEST_MAIN(TestSourceGuard)
#include "tst_sourceguard.moc"
