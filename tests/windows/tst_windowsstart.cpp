// resizer.exe's start from Explorer, under Wine: the extension writes the hand-off
// list for a selection and starts the registered tool (here a stand-in that
// records its command line); the window is then built from that list as the
// program does it, lists the photos upright and writes the results on OK.
#include "contextmenudriver.h"
#include "handmadeselection.h"
#include "messageanswerer.h"
#include "startlist.h"
#include "tcmaindialog.h"
#include "windowruns.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <shellapi.h>

namespace {

// {43A91C48-EA1A-45C5-B7E6-6DFDC69C0B82}
const CLSID extensionClsid = {
    0x43A91C48, 0xEA1A, 0x45C5, {0xB7, 0xE6, 0x6D, 0xFD, 0xC6, 0x9C, 0x0B, 0x82}};
const wchar_t makerKey[] = L"Software\\Tarvello Software";
const wchar_t toolKey[] = L"Software\\Tarvello Software\\Pexura";

bool keyExists(const wchar_t *name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, name, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// The build's files are on the Linux side, which Wine shows as drive Z:.
QString fromBuild(const char *linuxPath) {
    return QDir::toNativeSeparators(QStringLiteral("Z:") + QString::fromUtf8(linuxPath));
}

std::wstring wide(const QString &text) {
    return text.toStdWString();
}

// The tool's "path" value in the registry for as long as it lives; what was there
// before comes back afterwards, and keys it made go again, since other tests of the
// prefix compare its registry before and after.
class RegisteredTool {
  public:
    explicit RegisteredTool(const QString &path)
        : hadMakerKey(keyExists(makerKey)), hadToolKey(keyExists(toolKey)) {
        wchar_t old[MAX_PATH] = {};
        DWORD size = sizeof(old);
        hadValue = RegGetValueW(HKEY_CURRENT_USER, toolKey, L"path", RRF_RT_REG_SZ, nullptr, old,
                                &size) == ERROR_SUCCESS;
        previous = QString::fromWCharArray(old);
        set(path);
    }
    ~RegisteredTool() {
        if (hadValue)
            set(previous);
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, toolKey, L"path");
        if (!hadToolKey)
            RegDeleteKeyW(HKEY_CURRENT_USER, toolKey);
        if (!hadMakerKey)
            RegDeleteKeyW(HKEY_CURRENT_USER, makerKey);
    }
    RegisteredTool(const RegisteredTool &) = delete;
    RegisteredTool &operator=(const RegisteredTool &) = delete;

  private:
    static void set(const QString &path) {
        const std::wstring value = wide(path);
        RegSetKeyValueW(HKEY_CURRENT_USER, toolKey, L"path", REG_SZ, value.c_str(),
                        DWORD((value.size() + 1) * sizeof(wchar_t)));
    }
    bool hadMakerKey;
    bool hadToolKey;
    bool hadValue = false;
    QString previous;
};

// The command line the stand-in recorded (its first line; the list's bytes
// follow), split as Windows splits it.
QStringList recordedArguments(const QString &record) {
    // Read again until it opens: it may be the moment the stand-in renames it into place.
    QByteArray content;
    const bool written = QTest::qWaitFor(
        [&] {
            QFile file(record);
            content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            return content.contains('\n');
        },
        60000);
    if (!written)
        return {};
    const std::wstring line = wide(QString::fromUtf8(content.left(content.indexOf('\n'))));
    int count = 0;
    LPWSTR *words = CommandLineToArgvW(line.c_str(), &count);
    QStringList arguments;
    for (int i = 0; i < count; ++i)
        arguments << QString::fromWCharArray(words[i]);
    LocalFree(words);
    return arguments;
}

QSize imageSize(const QString &path) {
    return QImageReader(path).size();
}

} // namespace

// The photos of one selection: a folder below the test's own, and names in it,
// each a copy of an orientation fixture.
struct Selection {
    QStringList folders;
    QStringList names;
    QStringList fixtures;
};
Q_DECLARE_METATYPE(Selection)

class TestWindowsStart : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void selectionIsResized_data();
    void selectionIsResized();

  private:
    QTemporaryDir work;
    int rows = 0;
};

void TestWindowsStart::initTestCase() {
    // What Wine takes from an en_US or C locale.
    QCOMPARE(GetACP(), UINT(1252));
    QVERIFY(work.isValid());
}

// Landscape_6 is stored turned a quarter, 1200 x 1800: upright it is 1800 x 1200,
// like Landscape_1, so every result is 300 x 200.
void TestWindowsStart::selectionIsResized_data() {
    QTest::addColumn<Selection>("selection");
    QTest::newRow("a folder that the ANSI code page holds, but not ASCII")
        << Selection{{QStringLiteral("Caf\u00e9")},
                     {QStringLiteral("Landscape_1.jpg"), QStringLiteral("Landscape_6.jpg")},
                     {QStringLiteral("Landscape_1.jpg"), QStringLiteral("Landscape_6.jpg")}};
    // Greek, Cyrillic and an emoji, which cp1252 cannot hold, in a folder whose
    // path is longer than MAX_PATH.
    const QString deep = QString(60, QLatin1Char('d'));
    QTest::newRow("names outside the code page, paths over 300 characters") << Selection{
        {deep + "1", deep + "2", deep + "3", deep + "4", deep + "5"},
        {QStringLiteral("\u03a6\u03c9\u03c4\u03bf.jpg"),
         QStringLiteral("\u0424\u043e\u0442\u043e.jpg"), QStringLiteral("\U0001F305 sunset.jpg")},
        {QStringLiteral("Landscape_1.jpg"), QStringLiteral("Landscape_6.jpg"),
         QStringLiteral("Landscape_1.jpg")}};
}

// The extension writes the list for the selection and starts the registered tool;
// the window built from that list as resizer.exe builds it lists the photos upright,
// and OK writes their results.
void TestWindowsStart::selectionIsResized() {
    QFETCH(Selection, selection);
    const QString row = work.filePath(QString::number(++rows));
    const QString folder =
        QDir::toNativeSeparators(row + QLatin1Char('/') + selection.folders.join(QLatin1Char('/')));
    const QString output = QDir::toNativeSeparators(row + QStringLiteral("/results"));
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(output));
    QStringList photos;
    std::vector<std::wstring> names;
    for (int i = 0; i < selection.names.size(); ++i) {
        photos << folder + QLatin1Char('\\') + selection.names.at(i);
        names.push_back(wide(selection.names.at(i)));
        QVERIFY(QFile::copy(fromBuild(FIXTURES_DIR "/exif-orientation/") + selection.fixtures.at(i),
                            photos.last()));
        QFile::setPermissions(photos.last(), QFile::ReadOwner | QFile::WriteOwner);
    }
    if (selection.folders.size() > 1)
        QVERIFY(photos.first().size() > 300);

    const RegisteredTool tool(fromBuild(STANDIN_EXE));
    const QString record = QDir::toNativeSeparators(row + QStringLiteral("/record.txt"));
    SetEnvironmentVariableW(L"TARVELLO_STUB_RECORD", wide(record).c_str());
    {
        const contextmenu::ComApartment apartment;
        // Wine's shell parses no folder beyond MAX_PATH: such photos come as the drop
        // list of the shell's data object, which is what the extension reads.
        std::vector<std::wstring> paths;
        for (const QString &path : photos)
            paths.push_back(wide(path));
        const ComPtr<IDataObject> data = folder.size() < MAX_PATH
                                             ? contextmenu::shellSelection(wide(folder), names)
                                             : HandMadeSelection::Make(paths);
        QVERIFY(data);
        QCOMPARE(contextmenu::invokeCommand(wide(fromBuild(TARVELLO_EXT_DLL)), extensionClsid,
                                            data.get(), "Resize JPEG Image(s)"),
                 S_OK);
    }
    const QStringList started = recordedArguments(record);
    QCOMPARE(started.size(), 3);
    QCOMPARE(started.at(0), fromBuild(STANDIN_EXE));
    QCOMPARE(started.at(1), QStringLiteral("-f"));
    const QString list = started.at(2);
    QVERIFY2(QFile::exists(list), qPrintable(list));

    // As resizer.exe starts: the list read (and removed), then the window.
    const QStringList sources =
        startList({QStringLiteral("resizer.exe"), QStringLiteral("-f"), list});
    QCOMPARE(sources, photos);
    QVERIFY2(!QFile::exists(list), "the hand-off list is left behind");
    QCoreApplication::setLibraryPaths({QCoreApplication::applicationDirPath()});
    TcMainDialog dialog(sources);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(waitUntilIdle(&dialog));
    auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    QVERIFY(tree);
    QCOMPARE(tree->topLevelItemCount(), int(photos.size()));
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = tree->topLevelItem(i);
        QCOMPARE(QStringList({item->text(0), item->text(1), item->text(2)}),
                 QStringList({"1800", "1200", selection.names.at(i)}));
    }
    // All photos in one folder: the results go there unless told otherwise.
    auto *directory = dialog.findChild<QLineEdit *>(QStringLiteral("directoryLineEdit"));
    QCOMPARE(directory->text(), folder);

    dialog.findChild<QSpinBox *>(QStringLiteral("widthSpinBox"))->setValue(300);
    dialog.findChild<QSpinBox *>(QStringLiteral("heightSpinBox"))->setValue(300);
    dialog.findChild<QCheckBox *>(QStringLiteral("keepAspectCheckBox"))->setChecked(true);
    dialog.findChild<QComboBox *>(QStringLiteral("cutMethodComboBox"))
        ->setCurrentText(QStringLiteral("Without"));
    dialog.findChild<QLineEdit *>(QStringLiteral("formatLineEdit"))
        ->setText(QStringLiteral("%filename%_%width%x%height%"));
    directory->setText(output);
    MessageAnswerer answerer;
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("okPushButton")),
                      Qt::LeftButton);
    QVERIFY(waitUntilIdle(&dialog));
    QVERIFY2(answerer.messages.isEmpty(), qPrintable(answerer.messages.join('\n')));
    QVERIFY(!dialog.isVisible());
    QStringList results;
    for (const QString &name : selection.names)
        results << QFileInfo(name).completeBaseName() + QStringLiteral("_300x300.jpg");
    QStringList written = QDir(output).entryList(QDir::Files);
    written.sort();
    results.sort();
    QCOMPARE(written, results);
    for (const QString &result : results)
        QCOMPARE(imageSize(output + QLatin1Char('\\') + result), QSize(300, 200));
}

int main(int argc, char *argv[]) {
    // Wine starts the test without a console, and Qt Test would then write to the
    // debugger alone; Wine keeps the variable from Linux away, so it is set here.
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    QApplication app(argc, argv);
    TestWindowsStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowsstart.moc"
