// resizer.exe's start from Explorer, under Wine: the extension writes the hand-off
// list for a selection and starts the registered tool (here a stand-in that
// records its command line); the window is then built from that list as the
// program does it, lists the photos upright and writes the results on OK.
#include "contextmenudriver.h"
#include "messageanswerer.h"
#include "startlist.h"
#include "tcmaindialog.h"
#include "windowruns.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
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
    QFile file(record);
    if (!QTest::qWaitFor([&] { return file.exists(); }, 60000) || !file.open(QIODevice::ReadOnly))
        return {};
    const std::wstring line = wide(QString::fromUtf8(file.readLine()).chopped(1));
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

class TestWindowsStart : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void extensionListOpensTheWindow();
    void okWritesTheResults();

  private:
    QString photo(const QString &name) const;

    QTemporaryDir work;
    QString photos; // a folder whose name the ANSI code page holds, but not ASCII
    QString output;
    QStringList sources;
    std::unique_ptr<TcMainDialog> dialog;
};

void TestWindowsStart::initTestCase() {
    // What Wine takes from an en_US or C locale; the folder's name must fit in it.
    QCOMPARE(GetACP(), UINT(1252));
    QVERIFY(work.isValid());
    photos = QDir::toNativeSeparators(work.filePath(QStringLiteral("Caf\u00e9")));
    output = QDir::toNativeSeparators(work.filePath(QStringLiteral("results")));
    QVERIFY(QDir().mkpath(photos) && QDir().mkpath(output));
    // Landscape_6 is stored turned a quarter, 1200 x 1800: upright it is 1800 x 1200.
    for (const char *name : {"Landscape_1.jpg", "Landscape_6.jpg"}) {
        const QString copy = photo(QString::fromLatin1(name));
        QVERIFY(QFile::copy(fromBuild(FIXTURES_DIR "/exif-orientation/") + name, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    }
}

QString TestWindowsStart::photo(const QString &name) const {
    return photos + QLatin1Char('\\') + name;
}

void TestWindowsStart::extensionListOpensTheWindow() {
    const RegisteredTool tool(fromBuild(STANDIN_EXE));
    const QString record = QDir::toNativeSeparators(work.filePath(QStringLiteral("record.txt")));
    SetEnvironmentVariableW(L"TARVELLO_STUB_RECORD", wide(record).c_str());
    {
        const contextmenu::ComApartment apartment;
        const ComPtr<IDataObject> selection =
            contextmenu::shellSelection(wide(photos), {L"Landscape_1.jpg", L"Landscape_6.jpg"});
        QVERIFY(selection);
        QCOMPARE(contextmenu::invokeCommand(wide(fromBuild(TARVELLO_EXT_DLL)), extensionClsid,
                                            selection.get(), "Resize JPEG Image(s)"),
                 S_OK);
    }
    const QStringList started = recordedArguments(record);
    QCOMPARE(started.size(), 3);
    QCOMPARE(started.at(0), fromBuild(STANDIN_EXE));
    QCOMPARE(started.at(1), QStringLiteral("-f"));
    const QString list = started.at(2);
    QVERIFY2(QFile::exists(list), qPrintable(list));

    // As resizer.exe starts: the list read (and removed), then the window.
    sources = startList({QStringLiteral("resizer.exe"), QStringLiteral("-f"), list});
    QCOMPARE(sources, QStringList({photo("Landscape_1.jpg"), photo("Landscape_6.jpg")}));
    QVERIFY2(!QFile::exists(list), "the hand-off list is left behind");
    QCoreApplication::setLibraryPaths({QCoreApplication::applicationDirPath()});
    dialog = std::make_unique<TcMainDialog>(sources);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QVERIFY(waitUntilIdle(dialog.get()));

    auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    QVERIFY(tree);
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(imageSize(photo("Landscape_6.jpg")), QSize(1200, 1800));
    const QStringList expected[] = {{"1800", "1200", "Landscape_1.jpg"},
                                    {"1800", "1200", "Landscape_6.jpg"}};
    for (int row = 0; row < 2; ++row) {
        const QTreeWidgetItem *item = tree->topLevelItem(row);
        QCOMPARE(QStringList({item->text(0), item->text(1), item->text(2)}), expected[row]);
    }
    // Both photos in one folder: the results go there unless told otherwise.
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("directoryLineEdit"))->text(), photos);
}

void TestWindowsStart::okWritesTheResults() {
    QVERIFY2(dialog, "the window was not built");
    dialog->findChild<QSpinBox *>(QStringLiteral("widthSpinBox"))->setValue(300);
    dialog->findChild<QSpinBox *>(QStringLiteral("heightSpinBox"))->setValue(300);
    dialog->findChild<QCheckBox *>(QStringLiteral("keepAspectCheckBox"))->setChecked(true);
    dialog->findChild<QComboBox *>(QStringLiteral("cutMethodComboBox"))
        ->setCurrentText(QStringLiteral("Without"));
    dialog->findChild<QLineEdit *>(QStringLiteral("formatLineEdit"))
        ->setText(QStringLiteral("%filename%_%width%x%height%"));
    dialog->findChild<QLineEdit *>(QStringLiteral("directoryLineEdit"))->setText(output);
    MessageAnswerer answerer;
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okPushButton")),
                      Qt::LeftButton);
    QVERIFY(waitUntilIdle(dialog.get()));
    QVERIFY2(answerer.messages.isEmpty(), qPrintable(answerer.messages.join('\n')));
    QVERIFY(!dialog->isVisible());

    const QString one = output + QStringLiteral("\\Landscape_1_300x300.jpg");
    const QString six = output + QStringLiteral("\\Landscape_6_300x300.jpg");
    QCOMPARE(QDir(output).entryList(QDir::Files),
             QStringList({"Landscape_1_300x300.jpg", "Landscape_6_300x300.jpg"}));
    QCOMPARE(imageSize(one), QSize(300, 200));
    QCOMPARE(imageSize(six), QSize(300, 200));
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
