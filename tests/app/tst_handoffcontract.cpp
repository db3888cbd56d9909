// The hand-off contract from resizer's side: the list file that tarvello-ext writes for
// a selection (the fixture, checked byte for byte by the extension's own test under
// Wine) is read back into the same paths, in the same order, and then removed.
#include "startlist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QtTest>

class TestHandOffContract : public QObject {
    Q_OBJECT

  private slots:
    void fixtureHasTheListFormat();
    void startListReadsTheSelection();
};

namespace {
QByteArray fixture() {
    QFile file(QStringLiteral(TEST_DATA_DIR "/handoff/selection.lst"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// One path a line, each ended by a single line feed, nothing else.
void TestHandOffContract::fixtureHasTheListFormat() {
    const QByteArray bytes = fixture();
    QVERIFY(!bytes.isEmpty());
    QVERIFY(bytes.endsWith('\n'));
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(bytes.count('\n'), 3);
}

// The extension writes in the ANSI code page and resizer reads with the local 8-bit one,
// the same code page on one machine: UTF-8 on Linux, which the extension's test uses too.
void TestHandOffContract::startListReadsTheSelection() {
    QTemporaryFile file(QDir::tempPath() + QLatin1String("/TSoXXXXXX.tmp"));
    file.setAutoRemove(false);
    QVERIFY(file.open());
    QCOMPARE(file.write(fixture()), fixture().size());
    file.close();
    const QString list = file.fileName();
    const QStringList selection{
        QStringLiteral("C:\\Photos\\Summer 2009\\IMG_0001.jpg"),
        QStringLiteral("C:\\Photos\\Caf\u00e9\\beach.jpeg"),
        QStringLiteral("C:\\Photos\\notes.txt"),
    };
    QCOMPARE(startList({QStringLiteral("resizer"), QStringLiteral("-f"), list}), selection);
    QVERIFY2(!QFile::exists(list), "the list file is removed once read");
}

QTEST_GUILESS_MAIN(TestHandOffContract)
#include "tst_handoffcontract.moc"
