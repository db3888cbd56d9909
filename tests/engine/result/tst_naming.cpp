/*
 * Checks how result file names are formed from a template, how their counter advances, and how a
 * file's hash is computed. The counter is shared by all calls in the process and keeps its value
 * between tests, so no test assumes a starting number: each reads the present one through
 * currentCount() and expects values relative to it. The reading takes a number itself, which the
 * expected values allow for. The hash tests are separate and work on a file in a temporary folder.
 */
#include "naming.h"

#include <QCryptographicHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

Q_DECLARE_METATYPE(engine::OutputFormat)

namespace {

// Takes the number back out of a name such as d/12.jpg: the base name ends at the first dot,
// leaving 12. Only the text is parsed, so the file need not exist.
int countIn(const QString &name) {
    return QFileInfo(name).baseName().toInt();
}

// The counter's value right now, learnt by forming one name.
int currentCount() {
    // This call uses up the number it returns. If it gives 5, the next name with a count gets 6.
    return countIn(engine::outputFileName("d", "%count%", "x", 1, 1, QString()));
}

} // namespace

class TestNaming : public QObject {
    Q_OBJECT

  private slots:
    void names_data();
    void names();
    void formats_data();
    void formats();
    void counterAcrossCalls();
    void counterFromManyThreads();
    void hashes_data();
    void hashes();
};

// Together the rows fix the order of the steps. The template's white space is simplified first,
// then the file name goes in, then sizes, date, time and count, and the hash last. Changing that
// order would change the names of photos whose own name holds spaces or placeholders.
void TestNaming::names_data() {
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("nameTemplate");
    QTest::addColumn<QString>("sourceFileName");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QString>("hash");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("expected"); // {n}: the counter's new value

    const QString def = "%filename%_%width%x%height%";
    const QSize box(150, 150);
    const QDateTime evening(QDate(2009, 12, 14), QTime(17, 30, 45));
    // Single-digit day, month, hour, minute and second, to show that none is padded; midnight does
    // the same for zeros.
    const QDateTime morning(QDate(2009, 3, 5), QTime(9, 5, 7));
    const QDateTime midnight(QDate(2009, 3, 5), QTime(0, 0, 9));
    const QString md5 = "9E107D9D372BB6826BD81D3542A419D6";

    QTest::newRow("default template") << "/photos/out" << def << "IMG_0001.JPG" << box << md5
                                      << evening << "/photos/out/IMG_0001_150x150.JPG";
    // The file name is split at its first dot for %filename% and at its last for the extension:
    // party gets the size, .2009 follows it, and .jpg ends the name.
    QTest::newRow("several dots") << "/d" << def << "party.2009.jpg" << QSize(800, 600) << md5
                                  << evening << "/d/party_800x600.2009.jpg";
    QTest::newRow("no dot") << "/d" << def << "scan" << box << md5 << evening
                            << "/d/scan_150x150.jpg";
    QTest::newRow("PNG") << "/d" << def << "photo.png" << box << md5 << evening
                         << "/d/photo_150x150.jpg";
    QTest::newRow("HEIC, upper case")
        << "/d" << def << "IMG_0002.HEIC" << box << md5 << evening << "/d/IMG_0002_150x150.jpg";
    QTest::newRow("several dots, TIFF")
        << "/d" << def << "scan.2009.tiff" << box << md5 << evening << "/d/scan_150x150.2009.jpg";
    QTest::newRow("JPEG extension last")
        << "/d" << def << "photo.png.Jpeg" << box << md5 << evening << "/d/photo_150x150.png.Jpeg";
    // Only the last extension counts. Here that is tmp, which gives way to jpg, while the earlier
    // .jpg stays as part of the name.
    QTest::newRow("JPEG extension not last")
        << "/d" << def << "photo.jpg.tmp" << box << md5 << evening << "/d/photo_150x150.jpg.jpg";
    QTest::newRow("white space simplified")
        << "/d"
        << "  shot \t %count% "
        << "a.jpg" << box << md5 << evening << "/d/shot {n}.jpg";
    // The two spaces come from the photo's name, not from the template, so they survive the
    // simplifying.
    QTest::newRow("inserted values kept")
        << "/d"
        << "%filename%"
        << "two  spaces.jpg" << box << md5 << evening << "/d/two  spaces.jpg";
    QTest::newRow("date and time")
        << "/d"
        << "%date% %time%"
        << "a.jpg" << box << md5 << evening << "/d/14-12-2009 17-30-45.jpg";
    QTest::newRow("no leading zeros")
        << "/d"
        << "%date%_%time%"
        << "a.jpg" << box << md5 << morning << "/d/5-3-2009_9-5-7.jpg";
    QTest::newRow("midnight") << "/d"
                              << "%time%"
                              << "a.jpg" << box << md5 << midnight << "/d/0-0-9.jpg";
    QTest::newRow("every placeholder") << "/d"
                                       << "%filename%.%width%.%height%.%date%.%time%.%count%.%hash%"
                                       << "b.jpeg" << QSize(7, 8) << md5 << evening
                                       << "/d/b.7.8.14-12-2009.17-30-45.{n}." + md5 + ".jpeg";
    QTest::newRow("every occurrence") << "/d"
                                      << "%width%-%width%"
                                      << "a.jpg" << QSize(3, 4) << md5 << evening << "/d/3-3.jpg";
    QTest::newRow("empty hash vanishes") << "/d"
                                         << "x%hash%y"
                                         << "a.jpg" << box << QString() << evening << "/d/xy.jpg";
    // The photo's name is inserted before the counter is, so the %count% it brings along is filled
    // in as well.
    QTest::newRow("placeholder in the file name")
        << "/d" << def << "%count%.jpg" << box << md5 << evening << "/d/{n}_150x150.jpg";
    // Width 9 and the date 14-12-2009 are filled in side by side, which gives 914-12-2009.
    QTest::newRow("placeholder from the file name")
        << "/d"
        << "%filename%"
        << "%width%%date%.jpg" << QSize(9, 9) << md5 << evening << "/d/914-12-2009.jpg";
    // A hash holding placeholder text stays as it is, since nothing is replaced after it.
    QTest::newRow("hash inserted last")
        << "/d"
        << "%hash%"
        << "a.jpg" << box << "%count%" << evening << "/d/%count%.jpg";
    QTest::newRow("capitals left alone")
        << "/d"
        << "%Width%_%WIDTH%_%Count%"
        << "a.jpg" << box << md5 << evening << "/d/%Width%_%WIDTH%_%Count%.jpg";
    QTest::newRow("no placeholder") << "/d"
                                    << "photo"
                                    << "a.JPEG" << box << md5 << evening << "/d/photo.JPEG";
    QTest::newRow("separator in the template")
        << "/d"
        << "out/%filename%"
        << "a.jpg" << box << md5 << evening << "/d/out/a.jpg";
    // A slash is added even after a directory that ends in one, hence the two in the expected
    // name.
    QTest::newRow("directory used unchanged")
        << "C:/Out/" << def << "a.jpg" << box << md5 << evening << "C:/Out//a_150x150.jpg";
}

void TestNaming::names() {
    QFETCH(QString, directory);
    QFETCH(QString, nameTemplate);
    QFETCH(QString, sourceFileName);
    QFETCH(QSize, target);
    QFETCH(QString, hash);
    QFETCH(QDateTime, now);
    QFETCH(QString, expected);

    // Has to be read just before the name is formed, as any name with a count formed in between
    // would shift the number. Rows without {n} pass through the replacement unchanged.
    const int next = currentCount() + 1;
    const QString name = engine::outputFileName(directory, nameTemplate, sourceFileName,
                                                target.width(), target.height(), hash, now);
    QCOMPARE(name, expected.replace("{n}", QString::number(next)));
}

// WebP and AVIF results always take their format's extension in place of the
// source's last one, JPEG sources included.
void TestNaming::formats_data() {
    QTest::addColumn<engine::OutputFormat>("format");
    QTest::addColumn<QString>("sourceFileName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("JPEG kept") << engine::OutputFormat::Jpeg << "a.JPEG"
                               << "/d/a_1x1.JPEG";
    QTest::newRow("WebP from JPEG") << engine::OutputFormat::WebP << "a.JPEG"
                                    << "/d/a_1x1.webp";
    QTest::newRow("AVIF from JPEG") << engine::OutputFormat::Avif << "a.jpg"
                                    << "/d/a_1x1.avif";
    QTest::newRow("WebP from WebP") << engine::OutputFormat::WebP << "a.webp"
                                    << "/d/a_1x1.webp";
    // Only heic is replaced; the middle part .2009 keeps its place after the size.
    QTest::newRow("AVIF, several dots") << engine::OutputFormat::Avif << "party.2009.heic"
                                        << "/d/party_1x1.2009.avif";
    QTest::newRow("WebP, no dot") << engine::OutputFormat::WebP << "scan"
                                  << "/d/scan_1x1.webp";
}

void TestNaming::formats() {
    QFETCH(engine::OutputFormat, format);
    QFETCH(QString, sourceFileName);
    QFETCH(QString, expected);
    QCOMPARE(engine::outputFileName("/d", "%filename%_%width%x%height%", sourceFileName, 1, 1,
                                    QString(), format),
             expected);
}

// Names with different source files draw on the same counter. The closing reading is itself the
// third number taken since start, hence start + 3.
void TestNaming::counterAcrossCalls() {
    const int start = currentCount();
    const QString tpl = "  shot   %count% ";
    QCOMPARE(engine::outputFileName("/d", tpl, "a.jpg", 1, 1, {}),
             QString("/d/shot %1.jpg").arg(start + 1));
    QCOMPARE(engine::outputFileName("/d", tpl, "b.jpg", 1, 1, {}),
             QString("/d/shot %1.jpg").arg(start + 2));
    QCOMPARE(currentCount(), start + 3);
}

// Forms 4000 names on the thread pool at once. Distinct numbers whose lowest is start + 1 and
// highest start + 4000 must fill that range without a gap, so the three checks together show that
// no number was given twice or skipped.
void TestNaming::counterFromManyThreads() {
    const int start = currentCount();
    // Only the length matters; the function ignores the values it is handed.
    QList<int> calls(4000);
    const QList<int> counts = QtConcurrent::blockingMapped(calls, [](int) {
        return countIn(engine::outputFileName("d", "%count%", "x", 1, 1, QString()));
    });
    const QSet<int> distinct(counts.cbegin(), counts.cend());
    QCOMPARE(distinct.size(), counts.size());
    QCOMPARE(*std::min_element(counts.cbegin(), counts.cend()), start + 1);
    QCOMPARE(*std::max_element(counts.cbegin(), counts.cend()), start + 4000);
}

void TestNaming::hashes_data() {
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::addColumn<QString>("expected");

    QTest::newRow("known digest") << QByteArray("The quick brown fox jumps over the lazy dog")
                                  << "9E107D9D372BB6826BD81D3542A419D6";
    // 307207 bytes, not a multiple of any power of two, so the last read is a partial one. The
    // pattern repeats every 251 bytes, a prime, so blocks of such sizes differ from their
    // neighbours and one read twice or out of order changes the digest.
    QByteArray large(300 * 1024 + 7, '\0');
    for (int i = 0; i < large.size(); ++i)
        large[i] = char(i * 31 % 251);
    QTest::newRow("several chunks")
        << large
        << QString::fromLatin1(
               QCryptographicHash::hash(large, QCryptographicHash::Md5).toHex().toUpper());
    // An empty array is not a null one: this row creates a file of no bytes, the next creates
    // none. Both give an empty hash.
    QTest::newRow("empty file") << QByteArray("") << QString();
    QTest::newRow("missing file") << QByteArray() << QString();
}

void TestNaming::hashes() {
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath("file.jpg");
    // Testing for null rather than empty is what keeps the empty-file row from turning into the
    // missing-file row.
    if (!content.isNull()) {
        // The file closes at the end of this block, which flushes its bytes before the hash reads
        // them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    QCOMPARE(engine::fileHash(path), expected);
    QCOMPARE(engine::fileHash(dir.path()), QString()); // a folder is no file
}

QTEST_MAIN(TestNaming)
#include "tst_naming.moc"
