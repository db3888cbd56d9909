// The selection and the menu, called as Explorer calls them: Initialize with the shell's
// own data object, QueryContextMenu on a real menu, then help texts and verbs.
#include "importhook.h"
#include "menutesting.h"

#include <map>
#include <memory>
#include <optional>

namespace {

// Runs the handler through a selection, a menu and its string queries, mostly from tables of cases
// with expected results. Tools are registered before Initialize, because the handler looks them up
// while it takes the selection. To count those lookups, an import hook routes registry opens
// through a function that records them in a global map and passes them on. The ContextMenu tests
// make their own handlers, while CommandStrings prepares one handler and menu in SetUp for each
// test.
const std::wstring kJpegMenu = L"Resize JPEG Image(s)";

// The tools are registered with this path so that their records name a file that is present; no
// case here starts it.
std::wstring SomeExistingFile() {
    return TestProgramDir() + L"\\test_contextmenu.exe";
}

// Bit flags: Both is 1 | 2 = 3, so a test of either bit finds it.
enum Tools { None = 0, Jpeg = 1, Png = 2, Both = 3 };

// The tools of a case stay registered while the case runs.
struct InstalledTools {
    // Both records are removed first, so one left by an earlier run cannot pass for an installed
    // tool in a case that wants none.
    explicit InstalledTools(int tools) {
        RegisteredTool::Remove(L"Pexura");
        RegisteredTool::Remove(L"Lintavo");
        if (tools & Jpeg)
            jpeg = std::make_unique<RegisteredTool>(L"Pexura", SomeExistingFile());
        if (tools & Png)
            png = std::make_unique<RegisteredTool>(L"Lintavo", SomeExistingFile());
    }
    // Empty for a tool that is not installed; otherwise the destructor of the record deletes its
    // key at the end of the case.
    std::unique_ptr<RegisteredTool> jpeg, png;
};

// Registry lookups of a tool's key while counted, by tool name.
std::map<std::wstring, int> g_toolLookups;
// Set by ToolLookups once the hook is in place and before the handler runs, as the replacement
// calls through it.
decltype(&RegOpenKeyExW) g_openKey = nullptr;

// Called through the import table in place of RegOpenKeyExW, so its parameters, result and calling
// convention must match that function exactly.
LSTATUS WINAPI CountingOpenKey(HKEY root, LPCWSTR name, DWORD options, REGSAM access, HKEY *key) {
    const std::wstring prefix = TOOLS_KEY L"\\";
    // The API accepts a null name, which must not reach the std::wstring constructor. Finding the
    // prefix at position 0 means the name starts with it, so Software\Tarvello Software\Pexura is
    // counted under Pexura.
    if (name && std::wstring(name).rfind(prefix, 0) == 0)
        ++g_toolLookups[name + prefix.size()];
    // The call still goes through, so the handler sees the real state of the registry while it is
    // counted.
    return g_openKey(root, name, options, access, key);
}

class ContextMenu : public TarvelloShellExtTest {
  protected:
    // Takes the selection as the extension does, counting its lookups of the tools.
    static std::map<std::wstring, int> ToolLookups(IContextMenu3 *menu,
                                                   const std::vector<std::wstring> &paths) {
        // Counts start from nothing on each call, so a result covers this one Initialize.
        g_toolLookups.clear();
        // The hook lasts until the function returns, which limits the counting to the Initialize
        // below; its destructor then puts the old address back.
        ImportHook hook("advapi32.dll", "RegOpenKeyExW", reinterpret_cast<void *>(CountingOpenKey));
        g_openKey = reinterpret_cast<decltype(g_openKey)>(hook.Original());
        EXPECT_TRUE(g_openKey) << "RegOpenKeyExW is not imported from advapi32.dll";
        // The paths are handed over as plain text, so the counting tests can use files that do not
        // exist.
        EXPECT_EQ(S_OK, Initialize(menu, HandMadeSelection::Make(paths).get()));
        return g_toolLookups;
    }
};

// The extension is stored in lower case and the rest of the name is kept: IMG_0001.JPG becomes
// IMG_0001.jpg. A kind sets its bit only if its tool is installed, so a.png and b.jpg with just
// the PNG tool give SEL_PNG. SEL_SINGLE depends on the number of files alone, and .jpe does not
// count as a JPEG.
TEST_F(ContextMenu, TakesTheSelectionFromTheShell) {
    struct Case {
        std::vector<std::wstring> names;
        int tools;
        std::vector<std::wstring> stored; // names as m_files holds them
        DWORD selection;
    } cases[] = {
        {{L"IMG_0001.JPG", L"notes.txt"}, Jpeg, {L"IMG_0001.jpg", L"notes.txt"}, SEL_JPEG},
        {{L"scan.JPEG"}, Jpeg, {L"scan.jpeg"}, SEL_JPEG | SEL_SINGLE},
        {{L"photo.jpe", L"README"}, Both, {L"photo.jpe", L"README"}, 0},
        {{L"a.PNG", L"b.jpg"}, Both, {L"a.png", L"b.jpg"}, SEL_JPEG | SEL_PNG},
        {{L"a.png", L"b.jpg"}, Png, {L"a.png", L"b.jpg"}, SEL_PNG},
        {{L"b.jpg"}, None, {L"b.jpg"}, SEL_SINGLE},
        {{L"Holiday.Pictures"}, Both, {L"Holiday.pictures"}, SEL_SINGLE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.names));
        InstalledTools tools(c.tools);
        TempFolder folder(c.names);
        auto menu = NewHandler();
        ASSERT_EQ(S_OK, Initialize(menu.get(), ShellSelection(folder.Path(), c.names).get()));
        std::vector<std::wstring> expected;
        for (const std::wstring &name : c.stored)
            expected.push_back(folder.PathOf(name));
        // Comparing whole vectors also checks that the files keep the order of the selection.
        EXPECT_EQ(expected, Files(menu.get()));
        EXPECT_EQ(c.selection, Selection(menu.get()));
    }
}

// However many files are selected: one lookup of a tool once a file of its kind turns up.
TEST_F(ContextMenu, LooksEachToolUpOncePerSelection) {
    // 400 rounds of four extensions give 1600 paths: 800 JPEG files under two spellings, 400 PNG
    // files and 400 texts.
    std::vector<std::wstring> mixed;
    for (int i = 0; i < 400; ++i)
        for (const wchar_t *extension : {L".jpg", L".PNG", L".txt", L".jpeg"})
            mixed.push_back(L"C:\\Photos\\" + std::to_wstring(i) + extension);
    const std::vector<std::wstring> texts(1000, L"C:\\Photos\\notes.txt");
    // Expected even when a tool is missing, since the lookup is what finds that out; a failed
    // answer must be remembered just like a good one. Without pictures no lookup is expected at
    // all.
    const std::map<std::wstring, int> once = {{L"Lintavo", 1}, {L"Pexura", 1}};
    struct Case {
        const char *name;
        int tools;
        const std::vector<std::wstring> &paths;
        DWORD selection;
        std::map<std::wstring, int> lookups;
    } cases[] = {
        {"pictures of both kinds", Both, mixed, SEL_JPEG | SEL_PNG, once},
        {"only the PNG tool", Png, mixed, SEL_PNG, once},
        {"no tool installed", None, mixed, 0, once},
        {"no pictures", Both, texts, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        InstalledTools installed(c.tools);
        auto menu = NewHandler();
        // This call also takes the selection, so it must come before the check of the selection
        // bits.
        EXPECT_EQ(c.lookups, ToolLookups(menu.get(), c.paths));
        EXPECT_EQ(c.selection, Selection(menu.get()));
    }
}

// The answer holds for one selection only: a tool installed since is seen by the next.
TEST_F(ContextMenu, LooksTheToolsUpAgainForTheNextSelection) {
    const std::vector<std::wstring> paths(100, L"C:\\Photos\\a.jpg");
    auto menu = NewHandler();
    // Held in an optional so that the set of tools can be replaced halfway through the test while
    // the handler stays the same.
    std::optional<InstalledTools> installed(None);
    EXPECT_EQ((std::map<std::wstring, int>{{L"Pexura", 1}}), ToolLookups(menu.get(), paths));
    EXPECT_EQ(0u, Selection(menu.get()));
    installed.emplace(Jpeg);
    // Again one lookup, not zero: an answer kept from the first selection would miss the tool just
    // installed.
    EXPECT_EQ((std::map<std::wstring, int>{{L"Pexura", 1}}), ToolLookups(menu.get(), paths));
    // SEL_SINGLE is absent because the selection has 100 paths, even though they are all the same.
    EXPECT_EQ(static_cast<DWORD>(SEL_JPEG), Selection(menu.get()));
}

TEST_F(ContextMenu, RefusesSelectionsWithoutFiles) {
    InstalledTools tools(Jpeg);
    TempFolder folder({L"a.jpg"});
    struct Case {
        const char *name;
        ComPtr<IDataObject> data;
    } cases[] = {
        {"no data object", {}},
        {"no drop list", HandMadeSelection::Make({folder.PathOf(L"a.jpg")}, false)},
        {"empty drop list", HandMadeSelection::Make({})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto menu = NewHandler();
        // A good selection goes in first, so the checks below prove that a refused one clears the
        // files and bits of its predecessor.
        ASSERT_EQ(S_OK, Initialize(menu.get(), ShellSelection(folder.Path(), {L"a.jpg"}).get()));
        EXPECT_EQ(E_INVALIDARG, Initialize(menu.get(), c.data.get()));
        EXPECT_TRUE(Files(menu.get()).empty());
        EXPECT_EQ(0u, Selection(menu.get()));
        UniqueMenu explorer = ExplorerMenu();
        // Plain S_OK carries the code 0, which tells the caller that no ids were used; the menu
        // keeps its own two items.
        EXPECT_EQ(S_OK, menu->QueryContextMenu(explorer.get(), 1, 100, 200, CMF_NORMAL));
        EXPECT_EQ(2, GetMenuItemCount(explorer.get()));
    }
}

// The code of the result is the largest offset used plus one, so that the caller can number the
// next extension's items after it. In the JPEG menu the submenu has id 102, offset 2, yet 4 is
// expected: the claimed range reaches offset 3. With nothing to offer, the two separators still go
// in and the code is 2. CMF_NOVERBS alone keeps the menu untouched, but together with CMF_EXPLORE
// it does not.
TEST_F(ContextMenu, BuildsTheMenuForSelectionToolsAndFlags) {
    const std::wstring tools = L"Tarvello@Tools@";
    const std::wstring jpegOnly = L"Open@1|-|" + tools +
                                  L"102+bmp{Resize JPEG Image(s)@101}|-|"
                                  L"Properties@2";
    const std::wstring nothing = L"Open@1|-|-|Properties@2";
    const std::wstring untouched = L"Open@1|Properties@2";
    struct Case {
        std::vector<std::wstring> names;
        int tools;
        UINT flags;
        std::wstring menu;
        WORD code;
    } cases[] = {
        {{L"IMG_0001.JPG", L"notes.txt"}, Jpeg, CMF_NORMAL, jpegOnly, 4},
        {{L"a.jpg", L"b.png"},
         Both,
         CMF_EXPLORE,
         L"Open@1|-|" + tools +
             L"103+bmp{Resize JPEG Image(s)@101|Resize PNG Image(s)@102}|-|Properties@2",
         5},
        {{L"b.png"},
         Png,
         CMF_CANRENAME,
         L"Open@1|-|" + tools + L"102+bmp{Resize PNG Image(s)@101}|-|Properties@2",
         4},
        {{L"a.jpg", L"b.png"}, Jpeg, CMF_VERBSONLY, jpegOnly, 4},
        {{L"a.jpg"}, Jpeg, CMF_NOVERBS | CMF_EXPLORE, jpegOnly, 4},
        {{L"notes.txt", L"readme.txt"}, Both, CMF_NORMAL, nothing, 2},
        {{L"a.jpg", L"b.png"}, None, CMF_NORMAL, nothing, 2},
        {{L"a.jpg"}, Jpeg, CMF_DEFAULTONLY, untouched, 0},
        {{L"a.jpg"}, Jpeg, CMF_NOVERBS, untouched, 0},
        {{L"a.jpg"}, Jpeg, CMF_NODEFAULT | CMF_EXTENDEDVERBS, jpegOnly, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.names) + " flags " + std::to_string(c.flags));
        InstalledTools installed(c.tools);
        TempFolder folder(c.names);
        auto menu = NewHandler();
        ASSERT_EQ(S_OK, Initialize(menu.get(), ShellSelection(folder.Path(), c.names).get()));
        UniqueMenu explorer = ExplorerMenu();
        // Position 1 is between Open and Properties; 100 to 200 is the range of ids the handler
        // may use.
        HRESULT hr = menu->QueryContextMenu(explorer.get(), 1, 100, 200, c.flags);
        EXPECT_TRUE(SUCCEEDED(hr));
        EXPECT_EQ(c.code, HRESULT_CODE(hr));
        EXPECT_EQ(c.menu, DescribeMenu(explorer.get()));
    }
}

// Entries that would take an id beyond idCmdLast are left out, and with them their
// verbs; the submenu keeps an id for itself while it has items.
TEST_F(ContextMenu, HandsOutNoIdBeyondTheLastOne) {
    InstalledTools installed(Both);
    const std::vector<std::wstring> names = {L"a.jpg", L"b.png"};
    TempFolder folder(names);
    const std::wstring jpeg = L"Resize JPEG Image(s)", png = L"Resize PNG Image(s)";
    const std::wstring tools = L"Tarvello@Tools";
    // With room to spare the code is 5. A last id of 103 still fits both entries and the submenu,
    // but the code is capped at 103 - 100 + 1 = 4. At 102 the PNG entry goes, because the submenu
    // needs that id. At 101 a single entry would leave the submenu without one, so both are
    // dropped and the separators remain.
    struct Case {
        UINT last;
        std::wstring menu;
        WORD code;
        std::vector<std::wstring> verbs; // of offsets 1 to 3, empty when none
    } cases[] = {
        {200,
         L"-|" + tools + L"@103+bmp{" + jpeg + L"@101|" + png + L"@102}|-",
         5,
         {jpeg, png, tools}},
        {103,
         L"-|" + tools + L"@103+bmp{" + jpeg + L"@101|" + png + L"@102}|-",
         4,
         {jpeg, png, tools}},
        {102, L"-|" + tools + L"@102+bmp{" + jpeg + L"@101}|-", 3, {jpeg, tools, L""}},
        {101, L"-|-", 2, {L"", L"", L""}},
        {100, L"-|-", 1, {L"", L"", L""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("last id " + std::to_string(c.last));
        auto menu = NewHandler();
        ASSERT_EQ(S_OK, Initialize(menu.get(), ShellSelection(folder.Path(), names).get()));
        UniqueMenu popup(CreatePopupMenu());
        const HRESULT hr = menu->QueryContextMenu(popup.get(), 0, 100, c.last, CMF_NORMAL);
        EXPECT_EQ(c.code, HRESULT_CODE(hr));
        EXPECT_EQ(c.menu, DescribeMenu(popup.get()));
        for (UINT offset = 1; offset <= 3; ++offset) {
            // Zeroed for each offset, so a refused request leaves the empty string that the table
            // expects.
            wchar_t verb[64] = {};
            // The interface declares a CHAR pointer for wide answers too; the size is in
            // characters, not bytes.
            menu->GetCommandString(offset, GCS_VERBW, nullptr, reinterpret_cast<CHAR *>(verb), 64);
            EXPECT_EQ(c.verbs[offset - 1], verb) << "offset " << offset;
        }
    }
}

// Explorer may call with a selection it could not name: nothing to offer then.
TEST_F(ContextMenu, AddsNothingBeforeASelection) {
    // Initialize is deliberately not called on this handler.
    auto menu = NewHandler();
    UniqueMenu explorer = ExplorerMenu();
    EXPECT_EQ(S_OK, menu->QueryContextMenu(explorer.get(), 0, 1, 100, CMF_NORMAL));
    EXPECT_EQ(L"Open@1|Properties@2", DescribeMenu(explorer.get()));
}

// Members are built in the order they are declared, before SetUp runs: the folder creates its
// files from names, so names must stay above it, and the tool is registered before the selection
// is taken.
class CommandStrings : public TarvelloShellExtTest {
  protected:
    void SetUp() override {
        ASSERT_EQ(S_OK, Initialize(menu.get(), ShellSelection(folder.Path(), names).get()));
        // This makes the JPEG entry 101 and the submenu 102, that is offsets 1 and 2, which the
        // tests below ask for.
        ASSERT_EQ(4, HRESULT_CODE(menu->QueryContextMenu(explorer.get(), 0, 100, 200, 0)));
    }

    // The answer as text, or nothing when the call failed.
    std::optional<std::wstring> Ask(UINT_PTR id, UINT type, UINT room = 256) {
        // The filler is not null, so a wide answer written without its terminator would show up
        // with # characters behind it. The buffer is a little larger than the default room.
        std::vector<wchar_t> wide(260, L'#');
        HRESULT hr =
            menu->GetCommandString(id, type, nullptr, reinterpret_cast<CHAR *>(wide.data()), room);
        if (hr != S_OK) {
            // A refusal has to be this very error; any other one fails the test.
            EXPECT_EQ(E_INVALIDARG, hr);
            return std::nullopt;
        }
        if (type == GCS_VERBW || type == GCS_HELPTEXTW)
            return std::wstring(wide.data());
        const auto *ansi = reinterpret_cast<const char *>(wide.data());
        return ToWide(ansi);
    }

    InstalledTools tools{Jpeg};
    std::vector<std::wstring> names{L"a.jpg", L"notes.txt"};
    TempFolder folder{names};
    ComPtr<IContextMenu3> menu = NewHandler();
    UniqueMenu explorer{CreatePopupMenu()};
};

// Entries answer to their offset and to their absolute id, so 1 and 101 name the same one. The
// room includes the terminating null: 8 leaves seven characters, "Resize " with its space, and 7
// leaves six. The id 0x100000065 is 2^32 + 101, which would pass for 101 if the handler cut it to
// 32 bits. Validation requests are refused even for an entry that exists.
TEST_F(CommandStrings, AnswersHelpTextsAndVerbsOfInsertedEntries) {
    struct Case {
        UINT_PTR id;
        UINT type;
        UINT room;
        std::optional<std::wstring> answer;
    } cases[] = {
        {1, GCS_HELPTEXTW, 256, L"Resize JPEG Image(s) Easily"},
        {1, GCS_VERBW, 256, kJpegMenu},
        {101, GCS_VERBW, 256, kJpegMenu},
        {1, GCS_HELPTEXTA, 256, L"Resize JPEG Image(s) Easily"},
        {101, GCS_VERBA, 256, kJpegMenu},
        {1, GCS_HELPTEXTW, 8, L"Resize "},
        {1, GCS_VERBA, 7, L"Resize"},
        {2, GCS_HELPTEXTW, 256, L"Usefull Tarvello Tools"},
        {102, GCS_VERBW, 256, L"Tarvello@Tools"},
        {1, GCS_VALIDATEW, 256, std::nullopt},
        {1, GCS_VALIDATEA, 256, std::nullopt},
        {1, 3, 256, std::nullopt},
        {3, GCS_HELPTEXTW, 256, std::nullopt},
        {0, GCS_VERBW, 256, std::nullopt},
        {0x100000065ull, GCS_VERBW, 256, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("id " + std::to_string(c.id) + " type " + std::to_string(c.type));
        EXPECT_EQ(c.answer, Ask(c.id, c.type, c.room));
    }
}

TEST_F(CommandStrings, OwnerDrawMessagesOnlyAnswerMeasureAndDraw) {
    // Starts at a value other than zero, so the check below shows that the handler wrote the
    // result. The last call passes no result pointer, which must be accepted.
    LRESULT result = 42;
    EXPECT_EQ(S_OK, menu->HandleMenuMsg(WM_INITMENUPOPUP, 0, 0));
    EXPECT_EQ(S_OK, menu->HandleMenuMsg2(WM_INITMENUPOPUP, 0, 0, &result));
    EXPECT_EQ(0, result);
    EXPECT_EQ(S_OK, menu->HandleMenuMsg2(WM_MENUCHAR, 0, 0, nullptr));
}

// A second menu from the same object adds its ids beside those of the first.
TEST_F(CommandStrings, KeepsTheIdsOfAnEarlierMenu) {
    UniqueMenu second(CreatePopupMenu());
    // The second range does not overlap the first, so 101 and 301 are the same entry in two menus,
    // and both must still answer afterwards.
    ASSERT_EQ(4, HRESULT_CODE(menu->QueryContextMenu(second.get(), 0, 300, 400, 0)));
    EXPECT_EQ(kJpegMenu, Ask(101, GCS_VERBW));
    EXPECT_EQ(kJpegMenu, Ask(301, GCS_VERBW));
    EXPECT_EQ(6u, RecordedIds(menu.get()));
}

TEST(AnsiText, ConvertsThroughTheAnsiCodePage) {
    // The expected bytes hold for this code page alone, so the test stops here under another one.
    ASSERT_EQ(1252u, GetACP()) << "these cases are written for Wine's default code page";
    EXPECT_EQ("", ToAnsi(L""));
    EXPECT_EQ(L"", ToWide(""));
    EXPECT_EQ("a", ToAnsi(L"a"));
    // The Cyrillic letter has no place in code page 1252 and is expected as a full stop, not as
    // the usual question mark; the accented letter and the multiplication sign become single
    // bytes.
    EXPECT_EQ("Caf\xe9 \xd7 .", ToAnsi(L"Caf\u00e9 \u00d7 \u0416"));
    EXPECT_EQ(L"Caf\u00e9 \u00d7", ToWide("Caf\xe9 \xd7"));
    EXPECT_EQ(L"x", ToWide("x"));
}

} // namespace
