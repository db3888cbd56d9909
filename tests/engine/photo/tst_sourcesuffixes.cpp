#include "enginetestmain.h"
#include "heifdecoder.h"
#include "jxlcodec.h"
#include "sourceformat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

// The file name extensions offered for photos follow the image readers a build
// has. This program sees only those of the Windows build: Qt's JPEG plug-in
// beside the PNG reader built into Qt, no WebP or TIFF plug-in.
class TestSourceSuffixes : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void onlyReadableFormatsOffered();

  private:
    QTemporaryDir plugins;
};

void TestSourceSuffixes::initTestCase() {
    QVERIFY(plugins.isValid());
    QVERIFY(QDir(plugins.path()).mkdir("imageformats"));
    const QString plugin = QStringLiteral(JPEG_PLUGIN);
    QVERIFY(QFile::copy(plugin, plugins.filePath("imageformats/" + QFileInfo(plugin).fileName())));
    // Before any image is read: Qt loads its plug-ins once, from these paths.
    QCoreApplication::setLibraryPaths({plugins.path()});
    QVERIFY(QImageReader::supportedImageFormats().contains("jpeg"));
    QVERIFY(!QImageReader::supportedImageFormats().contains("webp"));
}

void TestSourceSuffixes::onlyReadableFormatsOffered() {
    QStringList expected = {"jpg", "jpeg", "png"};
    if (engine::heifSupported())
        expected << "heic"
                 << "heif";
    if (engine::jxlSupported())
        expected << "jxl";
    QCOMPARE(engine::sourceSuffixes(), expected);
}

ENGINE_GUILESS_TEST_MAIN(TestSourceSuffixes)
#include "tst_sourcesuffixes.moc"
