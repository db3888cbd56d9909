// Finding a registered tool and starting it with the selection, as Explorer's click does:
// the stub tool of the tests records the command line and the list file it was given.
#include "importhook.h"
#include "launchtesting.h"

#include <optional>
#include <thread>

namespace {

const wchar_t kJpegTool[] = L"Pexura";
const wchar_t kDownloadTool[] = L"Quenmar";

// Padding grows by two characters at a time, so the result is the wanted length or one more. With
// a base of 31 characters and "tool.exe" the start is 40; 259 is 219 away, and 110 rounds end at
// 260. Callers therefore check the size and try "tool2.exe", whose extra character makes the
// distance even.
std::wstring RepeatedPath(const std::wstring &base, const std::wstring &name, size_t length) {
    // "x\.\.\name" names the same file as "x\name"; pad to the wanted length.
    std::wstring padding;
    while (base.size() + 1 + padding.size() + name.size() < length)
        padding += L".\\";
    return base + L'\\' + padding + name;
}

// Sets a variable of the process for a while, then puts the old value back.
class EnvironmentVariable {
  public:
    EnvironmentVariable(const wchar_t *name, const std::wstring &value) : m_name(name) {
        // The longest value a variable can have, so the old one always fits.
        wchar_t old[32767];
        DWORD length = GetEnvironmentVariableW(name, old, 32767);
        // The length is 0 if there was no variable. m_old then stays empty, and the destructor
        // removes the variable by passing null.
        if (length)
            m_old = std::wstring(old, length);
        SetEnvironmentVariableW(name, value.c_str());
    }
    ~EnvironmentVariable() { SetEnvironmentVariableW(m_name, m_old ? m_old->c_str() : nullptr); }
    EnvironmentVariable(const EnvironmentVariable &) = delete;
    EnvironmentVariable &operator=(const EnvironmentVariable &) = delete;

  private:
    // Only the pointer is kept, so the name has to outlive the object, as a literal does.
    const wchar_t *m_name;
    std::optional<std::wstring> m_old;
};

// Covers the lookup alone, without starting a tool.
class ToolLookup : public TarvelloShellExtTest {
  protected:
    void TearDown() override { RegisteredTool::Remove(L"Pexura"); }
    // The lengths of the two names differ by one, so one of them can be padded to any wanted
    // length by RepeatedPath.
    TempFolder folder{{L"tool.exe", L"tool2.exe"}};
};

TEST_F(ToolLookup, ReadsThePathValueOfTheCurrentUserOnly) {
    const std::wstring tool = folder.PathOf(L"tool.exe");
    std::wstring p259 = RepeatedPath(folder.Path(), L"tool.exe", 259);
    if (p259.size() != 259)
        p259 = RepeatedPath(folder.Path(), L"tool2.exe", 259);
    std::wstring p260 = RepeatedPath(folder.Path(), L"tool.exe", 260);
    if (p260.size() != 260)
        p260 = RepeatedPath(folder.Path(), L"tool2.exe", 260);
    // If neither name gave the exact length, the two limit cases would test something else.
    ASSERT_EQ(259u, p259.size());
    ASSERT_EQ(260u, p260.size());
    // The variable really exists, so the case with %TOOLDIR% fails because the value is taken
    // literally and not because there is nothing to expand.
    SetEnvironmentVariableW(L"TOOLDIR", folder.Path().c_str());
    struct Case {
        const char *name;
        std::optional<std::wstring> value; // nothing: the tool is not registered
        bool installed;
    } cases[] = {
        {"not registered", std::nullopt, false},
        {"an existing program", tool, true},
        {"an existing folder", folder.Path(), true},
        {"a removed program", folder.PathOf(L"gone.exe"), false},
        {"an unexpanded variable", L"%TOOLDIR%\\tool.exe", false},
        {"259 characters", p259, true},
        {"260 characters", p260, false},
    };
    // Only existence counts: a folder passes as installed. A path may have 259 characters, which
    // with the terminator fill a MAX_PATH buffer, and 260 are refused.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each pass and filled only when the case has a value, so one case's
        // registration does not carry over into the next.
        std::optional<RegisteredTool> registered;
        if (c.value)
            registered.emplace(kJpegTool, *c.value);
        auto menu = NewHandler();
        EXPECT_EQ(c.installed, Object(menu.get())->IsToolInstalled(kJpegTool));
        // A path that is not accepted comes back empty, never as the value found in the registry.
        EXPECT_EQ(c.installed ? *c.value : L"", Object(menu.get())->GetToolPath(kJpegTool));
    }
}

TEST_F(ToolLookup, TakesAPathWithoutTerminatorUpToItsLastByte) {
    const std::wstring p259 = RepeatedPath(folder.Path(), L"tool.exe", 259);
    // Uses the longest accepted path if the padding can reach it, otherwise the plain one. The
    // missing terminator is tested either way.
    const std::wstring path = p259.size() == 259 ? p259 : folder.PathOf(L"tool.exe");
    // The byte count leaves out the terminator: 259 characters are stored as 518 bytes. The
    // registry does not add one, so the reader has to end the string itself.
    RegisteredTool registered(kJpegTool, path.data(),
                              static_cast<DWORD>(path.size() * sizeof(wchar_t)));
    EXPECT_EQ(path, Object(NewHandler().get())->GetToolPath(kJpegTool));
}

TEST_F(ToolLookup, IgnoresTheMachineWideRegistry) {
    UniqueKey key;
    // The program named here exists, so a refusal can only come from the hive it is registered in.
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_LOCAL_MACHINE, TOOLS_KEY L"\\Pexura", 0, nullptr,
                                             0, KEY_SET_VALUE, nullptr, key.put(), nullptr));
    const std::wstring tool = folder.PathOf(L"tool.exe");
    RegSetValueExW(key.get(), L"path", 0, REG_SZ, reinterpret_cast<const BYTE *>(tool.c_str()),
                   static_cast<DWORD>((tool.size() + 1) * sizeof(wchar_t)));
    EXPECT_FALSE(Object(NewHandler().get())->IsToolInstalled(kJpegTool));
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, TOOLS_KEY L"\\Pexura");
}

class ToolLaunch : public ToolLaunchTest {};

// The same entry is reached by its offset, its command id and its verb, and each has to hand over
// the same list.
TEST_F(ToolLaunch, JpegEntryHandsTheSelectionOverInAListFile) {
    struct Case {
        const char *name;
        LPCSTR verb;
    } cases[] = {
        {"offset", MAKEINTRESOURCEA(1)},
        {"absolute id", MAKEINTRESOURCEA(101)},
        {"verb", "Resize JPEG Image(s)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Fails harmlessly from the second case on, when the folder is already there.
        CreateDirectoryW(folder.PathOf(L"Holiday.2009").c_str(), nullptr);
        auto menu = MenuFor({L"a.JPG", L"Holiday.2009", L"b c.jpg", L"notes.txt"});
        ASSERT_EQ(S_OK, Invoke(menu.get(), c.verb));
        const std::vector<std::wstring> lists = ListFiles();
        // Exactly one list, which is why each case removes its own at the end. In the attribute
        // check below, a missing file would fail too: the error value has all bits set, the folder
        // bit among them.
        ASSERT_EQ(1u, lists.size());
        const std::optional<Launch> launch = WaitForStub(record);
        ASSERT_TRUE(launch);
        EXPECT_EQ(Quoted(StubTool()) + L" -f " + Quoted(lists[0]), launch->commandLine);
        // One path per line, with a line feed after the last one too. The expected name a.jpg
        // differs from the selected a.JPG because only the extension is lowered.
        std::string expected;
        for (const wchar_t *name : {L"a.jpg", L"Holiday.2009", L"b c.jpg", L"notes.txt"})
            expected += ToAnsi(folder.PathOf(name)) + "\n";
        EXPECT_EQ(expected, launch->list) << "every item, in order, extensions lowered";
        // The list stays for the tool, which removes it once read.
        EXPECT_EQ(0u, GetFileAttributesW(lists[0].c_str()) & FILE_ATTRIBUTE_DIRECTORY);
        RemoveListFiles();
    }
}

// The encoding is chosen for the whole list. A single name outside the code page turns all lines
// into UTF-8 with a byte order mark: the accented name that is one byte in the first case takes
// two in the Cyrillic one.
TEST_F(ToolLaunch, WritesTheListInTheAnsiCodePageOrElseInUtf8) {
    // The expected bytes hold for this code page only.
    ASSERT_EQ(1252u, GetACP());
    const std::wstring cafe = L"C:\\Fotos\\Caf\u00e9\\IMG_7.JPG";
    // 3 + 300 + 6 = 309 characters, well past MAX_PATH.
    const std::wstring deep = L"C:\\" + std::wstring(300, L'd') + L"\\x.jpg";
    // In the best fit case, Windows could turn the letter with the macron into a plain "a" when
    // converting. The list would then name another file, so such a name has to count as not
    // fitting.
    struct Case {
        const char *name;
        std::vector<std::wstring> paths;
        std::string list;
    } cases[] = {
        {"every name fits the code page", {cafe, L"D:\\"}, "C:\\Fotos\\Caf\xe9\\IMG_7.jpg\nD:\\\n"},
        {"Cyrillic",
         {cafe, L"C:\\\u0424\u043e\u0442\u043e\\x.jpg"},
         "\xEF\xBB\xBF"
         "C:\\Fotos\\Caf\xC3\xA9\\IMG_7.jpg\nC:\\\xD0\xA4\xD0\xBE\xD1\x82\xD0\xBE\\x.jpg\n"},
        {"Greek and an emoji",
         {L"C:\\\u03b1\U0001F600.jpg"},
         "\xEF\xBB\xBF"
         "C:\\\xCE\xB1\xF0\x9F\x98\x80.jpg\n"},
        {"best fit would spell it",
         {L"C:\\\u0101.jpg"},
         "\xEF\xBB\xBF"
         "C:\\\xC4\x81.jpg\n"},
        {"longer than MAX_PATH", {deep}, Narrow(deep) + "\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto menu = NewHandler();
        // The selection is made by hand because these paths need not exist on disk.
        ASSERT_EQ(S_OK, Initialize(menu.get(), HandMadeSelection::Make(c.paths).get()));
        UniqueMenu popup{CreatePopupMenu()};
        // The first command id is 100, so offset 1 stands for id 101. The menu has to be built
        // before Invoke, which accepts only what an entry offers.
        menu->QueryContextMenu(popup.get(), 0, 100, 200, CMF_NORMAL);
        ASSERT_EQ(S_OK, Invoke(menu.get(), MAKEINTRESOURCEA(1)));
        const std::optional<Launch> launch = WaitForStub(record);
        ASSERT_TRUE(launch);
        EXPECT_EQ(c.list, launch->list);
        RemoveListFiles();
    }
}

TEST_F(ToolLaunch, PutsThePathsOnTheCommandLineWithoutATemporaryFolder) {
    const std::wstring longDirectory(300, L'x');
    // Two ways of having no usable folder: one that does not exist and one whose name is too long.
    for (const std::wstring &temp : {folder.PathOf(L"missing"), L"C:\\" + longDirectory}) {
        SCOPED_TRACE(Narrow(temp));
        auto menu = MenuFor({L"a.jpg", L"b c.jpg"});
        HRESULT hr;
        {
            // Both variables are changed, because the temporary path is taken from TMP and,
            // failing that, from TEMP. The block puts them back before any check can leave the
            // test.
            EnvironmentVariable tmp(L"TMP", temp), tempVariable(L"TEMP", temp);
            hr = Invoke(menu.get(), MAKEINTRESOURCEA(1));
        }
        ASSERT_EQ(S_OK, hr);
        const std::optional<Launch> launch = WaitForStub(record);
        ASSERT_TRUE(launch);
        EXPECT_EQ(Quoted(StubTool()) + L" " + Quoted(folder.PathOf(L"a.jpg")) + L" " +
                      Quoted(folder.PathOf(L"b c.jpg")),
                  launch->commandLine);
        EXPECT_EQ("", launch->list);
    }
}

// How the list file's writes go wrong while WriteFile is hooked.
enum class Fault { DiskFullAtOnce, DiskFullAfterALine, HalfWritten };
// The hook has the fixed signature of WriteFile and no room for a context, so the test tells it
// what to do through these globals and sets them anew for each case.
Fault g_fault;
int g_writes;
decltype(&WriteFile) g_writeFile = nullptr;

// Stands in for WriteFile. HalfWritten reports success but passes on half the bytes, 20 of 40, so
// the caller notices only by comparing the written count with the size. The other two faults fail
// with a disk-full error, one from the first write and one from the second.
BOOL WINAPI FaultyWriteFile(HANDLE file, LPCVOID data, DWORD size, DWORD *written,
                            OVERLAPPED *overlapped) {
    // Counts on every call; the test reads the total afterwards.
    const bool first = g_writes++ == 0;
    if (g_fault == Fault::HalfWritten)
        return g_writeFile(file, data, size / 2, written, overlapped);
    if (g_fault == Fault::DiskFullAfterALine && first)
        return g_writeFile(file, data, size, written, overlapped);
    *written = 0;
    // The error is set last, so that nothing in here can overwrite it before the caller asks for
    // it.
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

// Part of a selection is never handed over: the tool gets all of it on its command
// line instead, and the broken list is not left behind.
TEST_F(ToolLaunch, PutsThePathsOnTheCommandLineWhenTheListIsNotWrittenWhole) {
    struct Case {
        const char *name;
        Fault fault;
    } cases[] = {
        {"disk full at the first line", Fault::DiskFullAtOnce},
        {"disk full after a line", Fault::DiskFullAfterALine},
        {"lines written in part", Fault::HalfWritten},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Three files, so that a fault after the first line still leaves lines to be lost.
        auto menu = MenuFor({L"a.jpg", L"b c.jpg", L"d.jpg"});
        HRESULT hr;
        {
            g_fault = c.fault;
            g_writes = 0;
            // The block limits the hook to the one Invoke, so the checks below run after it has
            // gone. hr lives outside for the same reason.
            ImportHook hook("kernel32.dll", "WriteFile", reinterpret_cast<void *>(FaultyWriteFile));
            // Has to be set before Invoke, since the hook passes writes on through it.
            g_writeFile = reinterpret_cast<decltype(g_writeFile)>(hook.Original());
            ASSERT_TRUE(g_writeFile) << "WriteFile is not imported from kernel32.dll";
            hr = Invoke(menu.get(), MAKEINTRESOURCEA(1));
        }
        ASSERT_EQ(S_OK, hr);
        // If no write went through the hook, the case would prove nothing about faults.
        EXPECT_LT(0, g_writes) << "the list file was never written";
        EXPECT_TRUE(ListFiles().empty()) << "a broken list file is left behind";
        const std::optional<Launch> launch = WaitForStub(record);
        ASSERT_TRUE(launch);
        std::wstring expected = Quoted(StubTool());
        for (const wchar_t *name : {L"a.jpg", L"b c.jpg", L"d.jpg"})
            expected += L" " + Quoted(folder.PathOf(name));
        EXPECT_EQ(expected, launch->commandLine);
    }
}

// This tool gets no list file even when all goes well; its extensions are lowered just the same.
TEST_F(ToolLaunch, PngEntryGetsThePathsOnTheCommandLine) {
    auto menu = MenuFor({L"a.png", L"b c.PNG"});
    ASSERT_EQ(S_OK, Invoke(menu.get(), "Resize PNG Image(s)"));
    const std::optional<Launch> launch = WaitForStub(record);
    ASSERT_TRUE(launch);
    EXPECT_EQ(Quoted(StubTool()) + L" " + Quoted(folder.PathOf(L"a.png")) + L" " +
                  Quoted(folder.PathOf(L"b c.png")),
              launch->commandLine);
    EXPECT_TRUE(ListFiles().empty());
}

TEST_F(ToolLaunch, DownloadEntryStartsTheToolAlone) {
    RegisteredTool downloadTool(kDownloadTool, StubTool());
    auto menu = MenuFor({L"a.jpg"});
    // The shipped table never shows this entry; it is added by hand as the table would.
    UniqueMenu extra(CreatePopupMenu());
    // The entries get ids 150 and 151, which with a first id of 100 are offsets 50 and 51.
    Object(menu.get())->AddMenuEntry(extra.get(), nullptr, 0, 150, 102, 0, 100, TE_DOWNLOAD, 0);
    Object(menu.get())->AddMenuEntry(extra.get(), nullptr, 1, 151, 103, 0, 100, TE_SETTINGS, 0);
    // Offset 51 is the settings entry, which is offered but starts no tool.
    EXPECT_EQ(E_INVALIDARG, Invoke(menu.get(), MAKEINTRESOURCEA(51)));
    ASSERT_EQ(S_OK, Invoke(menu.get(), "Quenmar Tools..."));
    const std::optional<Launch> launch = WaitForStub(record);
    ASSERT_TRUE(launch);
    // The selected file does not appear: this tool is started without any arguments.
    EXPECT_EQ(Quoted(StubTool()), launch->commandLine);
}

// The submenu itself is no command, whether named by verb or by offset. "Resize Image(s)" is a
// text the DLL carries, but not one offered for a JPEG file.
TEST_F(ToolLaunch, RefusesWhatNoEntryOffers) {
    struct Case {
        const char *name;
        LPCSTR verb;
    } cases[] = {
        {"submenu verb", "Tarvello@Tools"},
        {"submenu offset", MAKEINTRESOURCEA(2)},
        {"unknown verb", "Resize Image(s)"},
        {"unknown offset", MAKEINTRESOURCEA(7)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto menu = MenuFor({L"a.jpg"});
        EXPECT_EQ(E_INVALIDARG, Invoke(menu.get(), c.verb));
    }
    // A new handler that was never given a selection must refuse even an offset that is valid
    // elsewhere.
    auto menu = NewHandler();
    EXPECT_EQ(E_INVALIDARG, menu->InvokeCommand(nullptr));
    EXPECT_EQ(E_INVALIDARG, Invoke(menu.get(), MAKEINTRESOURCEA(1))) << "no selection";
    EXPECT_TRUE(ListFiles().empty());
}

// After one start the handler forgets its entries, so neither offset nor verb works again and the
// help text lookup fails as well.
TEST_F(ToolLaunch, StartsAtMostOneToolPerMenu) {
    auto menu = MenuFor({L"a.jpg"});
    ASSERT_EQ(S_OK, Invoke(menu.get(), MAKEINTRESOURCEA(1)));
    ASSERT_TRUE(WaitForStub(record));
    EXPECT_EQ(E_INVALIDARG, Invoke(menu.get(), MAKEINTRESOURCEA(1)));
    EXPECT_EQ(E_INVALIDARG, Invoke(menu.get(), "Resize JPEG Image(s)"));
    char name[64];
    EXPECT_EQ(E_INVALIDARG, menu->GetCommandString(1, GCS_VERBA, nullptr, name, sizeof(name)));
}

TEST_F(ToolLaunch, RefusesAToolRemovedAfterTheMenuWasBuilt) {
    const std::wstring copy = records.PathOf(L"copy.exe");
    ASSERT_TRUE(CopyFileW(StubTool().c_str(), copy.c_str(), FALSE));
    // The order matters: the tool must be registered and present while the menu is built, or there
    // would be no entry to invoke, and it must be gone before the click.
    RegisteredTool moved(kJpegTool, copy);
    auto menu = MenuFor({L"a.jpg"});
    ASSERT_TRUE(DeleteFileW(copy.c_str()));
    // Shows that the program is looked for again at the click and that no list is written for a
    // tool that is gone.
    EXPECT_EQ(E_INVALIDARG, Invoke(menu.get(), MAKEINTRESOURCEA(1)));
    EXPECT_TRUE(ListFiles().empty());
}

// Reads the message box of a failed start, then closes it as the user would.
struct MessageBoxWatcher {
    // Runs on a second thread and looks for the box every 50 ms, up to 1200 times or about a
    // minute. The pause also runs once after the window is found, which gives the box a moment to
    // fill in its text.
    void Watch() {
        for (int i = 0; i < 1200 && !window; ++i, Sleep(50))
            window = FindWindowW(nullptr, L"Tarvello Launch Failed");
        if (!window)
            return;
        wchar_t buffer[512] = {};
        GetDlgItemTextW(window, 0xFFFF, buffer, 512);
        text = buffer;
        // Posted rather than sent, so this thread does not wait while the box closes.
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    }
    // Written by the watching thread and read by the test only after join, so no lock is needed.
    HWND window = nullptr;
    std::wstring text;
};

TEST_F(ToolLaunch, ShowsTheSystemsReasonWhenTheToolCannotStart) {
    wchar_t display[256];
    if (!GetEnvironmentVariableW(L"DISPLAY", display, 256))
        GTEST_SKIP() << "the message box needs a display: run under xvfb-run";
    // A folder passes the installed test but can never be started. (A file that
    // is no program is not reliable: Wine may hand it to its DOS loader.)
    const std::wstring folder = records.PathOf(L"folder.exe");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + folder + L"\"";
    // Starts the folder directly first, to learn which error the system gives for it. The box has
    // to show the text of that same error.
    ASSERT_FALSE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                nullptr, &startup, &process));
    // Read at once, because later calls may overwrite it.
    const DWORD reason = GetLastError();
    RegisteredTool broken(kJpegTool, folder);
    auto menu = MenuFor({L"a.jpg"});
    MessageBoxWatcher watcher;
    // Has to run before Invoke: the box keeps Invoke waiting until somebody closes it.
    std::thread watching(&MessageBoxWatcher::Watch, &watcher);
    HRESULT hr = Invoke(menu.get(), MAKEINTRESOURCEA(1));
    watching.join();
    // The user has already been told of the failure in the box, so the call itself still reports
    // success.
    EXPECT_EQ(S_OK, hr);
    ASSERT_TRUE(watcher.window) << "no window titled \"Tarvello Launch Failed\"";
    wchar_t *expected = nullptr;
    // With the allocate flag the function stores a new buffer in expected, hence the cast of its
    // address. Inserts are ignored because none are supplied.
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS |
                       FORMAT_MESSAGE_FROM_SYSTEM,
                   nullptr, reason, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                   reinterpret_cast<LPWSTR>(&expected), 0, nullptr);
    // The buffer comes from the local heap, and the owner frees it even if a check below ends the
    // test.
    UniqueLocal owner(expected);
    ASSERT_TRUE(expected);
    EXPECT_EQ(std::wstring(expected), watcher.text);
    EXPECT_TRUE(ListFiles().empty()) << "the list of a tool that never ran is removed";
}

} // namespace
