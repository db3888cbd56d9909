// Menu bitmaps for each Windows generation. The generation is Wine's per-program
// Version setting: the test sets it for its own program name and runs itself again,
// since the setting counts from the start of a process.
#include "menutesting.h"

#include "resource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// This variable carries a VersionCase name from RunAsVersion to the child process. While it is
// unset, as in an ordinary run of the whole program, the VersionChild test skips itself.
const wchar_t kChildCase[] = L"TARVELLO_VERSION_CASE";

// The returned length leaves out the terminating null, so the string holds just the path.
std::wstring ProgramPath() {
    wchar_t buffer[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return std::wstring(buffer, length);
}

// Wine looks the setting up by bare file name, so Z:\build\tests.exe gives a key ending in
// AppDefaults\tests.exe. For a path without a separator, find_last_of returns npos, adding 1 wraps
// to 0, and the whole string is used.
std::wstring AppDefaultsKey() {
    const std::wstring path = ProgramPath();
    return L"Software\\Wine\\AppDefaults\\" + path.substr(path.find_last_of(L"\\/") + 1);
}

// How the child's one test ended, as its XML report tells.
enum class ChildEnd { Passed, Failed, Skipped };

// A child that ran no test, or skipped it, did not pass.
ChildEnd EndInReport(const std::filesystem::path &report) {
    std::string xml;
    {
        std::ifstream file(report);
        xml.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    std::error_code ignored;
    std::filesystem::remove(report, ignored);
    if (xml.find("result=\"skipped\"") != std::string::npos)
        return ChildEnd::Skipped;
    return xml.find("result=\"completed\"") != std::string::npos ? ChildEnd::Passed
                                                                 : ChildEnd::Failed;
}

// Runs one test of this program in a new process that sees the given Windows version.
ChildEnd RunAsVersion(const std::wstring &version, const std::wstring &caseName) {
    UniqueKey key;
    RegCreateKeyExW(HKEY_CURRENT_USER, AppDefaultsKey().c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                    nullptr, key.put(), nullptr);
    RegSetValueExW(key.get(), L"Version", 0, REG_SZ,
                   reinterpret_cast<const BYTE *>(version.c_str()),
                   static_cast<DWORD>((version.size() + 1) * sizeof(wchar_t)));
    SetEnvironmentVariableW(kChildCase, caseName.c_str());
    const std::filesystem::path report =
        std::filesystem::temp_directory_path() / (L"tarvello-version-" + caseName + L".xml");
    std::error_code ignored;
    std::filesystem::remove(report, ignored);
    std::wstring commandLine = L"\"" + ProgramPath() + L"\" --gtest_filter=VersionChild.*" +
                               L" --gtest_output=xml:" + report.wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    DWORD exitCode = 999;
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    SetEnvironmentVariableW(kChildCase, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, AppDefaultsKey().c_str());
    return exitCode == 0 ? EndInReport(report) : ChildEnd::Failed;
}

// One row of expectations. The parent uses name and wineVersion to start the child; the child
// finds the row again by name and checks the remaining fields.
struct VersionCase {
    const wchar_t *name;
    const wchar_t *wineVersion;
    // Major version in the high byte and minor version in the low one: 0x0501 is 5.1.
    WORD osVersion;
    // Passed to QueryContextMenu. The two Windows 2000 rows differ only here and in the result:
    // CMF_EXPLORE turns the check-mark bitmap into a "+cb" entry.
    UINT flags;
    const wchar_t *menu; // as DescribeMenu writes it, the submenu's own id left out
    bool checkBitmap;    // the submenu entry carries a check-mark bitmap
    // Expected both for the loaded theme library and for the paint entry points, which have to be
    // present or absent together.
    bool themeLibrary;
};

// The popup entry made by InsertMenuW has no command id of its own, so ids are not compared.
const VersionCase kVersionCases[] = {
    {L"nt4", L"nt40", 0x0400, 0, L"-|Tarvello@Tools{Resize JPEG Image(s)}|-", false, false},
    {L"2000-plain", L"win2k", 0x0500, 0, L"-|Tarvello@Tools{Resize JPEG Image(s)}|-", true, false},
    {L"2000-explore", L"win2k", 0x0500, CMF_EXPLORE, L"-|Tarvello@Tools+cb{Resize JPEG Image(s)}|-",
     false, false},
    {L"xp", L"winxp", 0x0501, 0, L"-|Tarvello@Tools+cb{Resize JPEG Image(s)}|-", false, false},
    {L"vista", L"vista", 0x0600, 0, L"-|Tarvello@Tools+bmp{Resize JPEG Image(s)}|-", false, true},
};

// Removes each "@" together with the digits after it, so "A@12{B@3}" becomes "A{B}". An "@"
// followed by something else, as in "Tarvello@Tools", stays, because there the search for a
// non-digit stops at once and end equals at + 1.
std::wstring WithoutIds(std::wstring text) {
    for (size_t at = text.find(L'@'); at != std::wstring::npos; at = text.find(L'@', at + 1)) {
        const size_t end = text.find_first_not_of(L"0123456789", at + 1);
        // When the digits run to the end of the text, end is npos and the erase takes everything
        // from the "@" on.
        if (end != at + 1)
            text.erase(at, end - at);
    }
    return text;
}

// Reads one pixel through a temporary memory DC, with y counted from the top. The selection is
// declared after the DC and so ends before it. A bitmap can be selected into only one DC at a
// time, so it must not be selected elsewhere during the call.
COLORREF PixelOf(HBITMAP bitmap, int x, int y) {
    UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    SelectedObject selected(dc.get(), bitmap);
    return GetPixel(dc.get(), x, y);
}

// The class name has to match the --gtest_filter pattern in RunAsVersion; otherwise the child
// would run no test and check nothing.
class VersionChild : public TarvelloShellExtTest {};

// Runs only when started by VersionBranches.Menus with a case to check.
TEST_F(VersionChild, BuildsTheMenuOfItsWindowsVersion) {
    // GetEnvironmentVariableW returns 0 for a variable that is not set, which is how an ordinary
    // run is told apart from a started child.
    wchar_t name[64] = {};
    if (!GetEnvironmentVariableW(kChildCase, name, 64))
        GTEST_SKIP() << "started by VersionBranches.Menus only";
    const VersionCase *c = nullptr;
    for (const VersionCase &candidate : kVersionCases)
        if (std::wstring(candidate.name) == name)
            c = &candidate;
    // A name that matches no row ends the test here, before the pointer is used.
    ASSERT_TRUE(c);
    RegisteredTool tool(L"Pexura", ProgramPath());
    TempFolder folder({L"a.jpg"});
    auto menu = NewHandler();
    EXPECT_EQ(c->osVersion, OsVersion(menu.get()));
    EXPECT_EQ(c->themeLibrary, ThemeLibrary(menu.get()) != nullptr);
    EXPECT_EQ(c->themeLibrary, HasPaintEntryPoints(menu.get()));
    ASSERT_EQ(S_OK, Initialize(menu.get(), ShellSelection(folder.Path(), {L"a.jpg"}).get()));
    UniqueMenu explorer(CreatePopupMenu());
    // The code part of the result is the highest command offset used plus one, so 4 means that ids
    // from 100 up to 103 are taken.
    EXPECT_EQ(4, HRESULT_CODE(menu->QueryContextMenu(explorer.get(), 0, 100, 200, c->flags)));
    EXPECT_EQ(c->menu, WithoutIds(DescribeMenu(explorer.get())));
    // The three items are separator, submenu entry, separator, so index 1 is the entry that
    // carries the icon.
    const std::vector<MenuItem> items = MenuItems(explorer.get());
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ(c->checkBitmap, items[1].checked != nullptr);
    // One bitmap serves both states, so the icon shows whether or not the entry is checked. In the
    // rows without a bitmap both are null and the comparison holds as well.
    EXPECT_EQ(items[1].checked, items[1].unchecked);
    EXPECT_EQ(nullptr, MenuItems(items[1].subMenu)[0].checked) << "an entry without an icon";
    if (!c->checkBitmap)
        return;
    // White, check-mark sized, the icon stretched over it: its transparent corner stays
    // white, its tile left of the white sign in the middle does not.
    BITMAP bitmap{};
    GetObjectW(items[1].checked, sizeof(bitmap), &bitmap);
    EXPECT_EQ(GetSystemMetrics(SM_CXMENUCHECK), bitmap.bmWidth);
    EXPECT_EQ(GetSystemMetrics(SM_CYMENUCHECK), bitmap.bmHeight);
    EXPECT_EQ(RGB(255, 255, 255), PixelOf(items[1].checked, 0, 0));
    // A quarter of the width and half of the height: for a 13 by 13 check mark this is pixel (3,
    // 6), inside the tile but left of the sign.
    EXPECT_NE(RGB(255, 255, 255),
              PixelOf(items[1].checked, bitmap.bmWidth / 4, bitmap.bmHeight / 2));
}

TEST(VersionBranches, Menus) {
    std::string skipped;
    for (const VersionCase &c : kVersionCases) {
        SCOPED_TRACE(Narrow(c.name));
        const ChildEnd end = RunAsVersion(c.wineVersion, c.name);
        EXPECT_NE(ChildEnd::Failed, end);
        if (end == ChildEnd::Skipped)
            skipped += " " + Narrow(c.name);
    }
    if (!skipped.empty())
        GTEST_SKIP() << "skipped as:" << skipped;
}

// These tests run in the current process under Wine's default version, which must be at least
// Vista's 0x0600 for the icon bitmaps checked here. The handler is a member, so it already exists
// when SetUp asks it for its version.
class MenuBitmaps : public TarvelloShellExtTest {
  protected:
    void SetUp() override { ASSERT_GE(OsVersion(menu.get()), 0x0600) << "Wine's default"; }
    ComPtr<IContextMenu3> menu = NewHandler();
};

TEST_F(MenuBitmaps, IconBitmapIsA32BitSmallIconWithTheIconsAlpha) {
    CTarvelloShellExt *object = Object(menu.get());
    // The handle still belongs to the object, which keeps it in its cache, so the test must not
    // delete it.
    HBITMAP bitmap = object->GetMenuIconBitmap(IDI_TOOLS);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap, object->GetMenuIconBitmap(IDI_TOOLS)) << "made once per object";
    EXPECT_EQ(1u, CachedBitmaps(menu.get()));
    DIBSECTION dib{};
    // GetObjectW fills a whole DIBSECTION only for a bitmap made as a DIB section; for any other
    // bitmap it returns the smaller size of BITMAP, and the test stops before it uses bmBits.
    ASSERT_EQ(static_cast<int>(sizeof(dib)), GetObjectW(bitmap, sizeof(dib), &dib));
    EXPECT_EQ(32, dib.dsBm.bmBitsPixel);
    EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), dib.dsBmih.biWidth);
    EXPECT_EQ(GetSystemMetrics(SM_CYSMICON), dib.dsBmih.biHeight) << "bottom-up";
    // In 32-bit pixels rgbReserved holds the alpha. Rows of this depth need no padding, so row y
    // starts at y * cx; for a 16 by 16 icon the middle is index 8 * 16 + 8 = 136.
    const auto *pixels = static_cast<const RGBQUAD *>(dib.dsBm.bmBits);
    const int cx = dib.dsBmih.biWidth, cy = dib.dsBmih.biHeight;
    EXPECT_EQ(0, pixels[0].rgbReserved) << "the rounded corner is transparent";
    EXPECT_EQ(255, pixels[(cy / 2) * cx + cx / 2].rgbReserved) << "the middle is opaque";
}

// A failed lookup must also leave the cache empty, so that no null entry is recorded for an id
// without an icon.
TEST_F(MenuBitmaps, IdsWithoutAnIconGiveNoBitmap) {
    CTarvelloShellExt *object = Object(menu.get());
    for (UINT id : {0u, 999u, static_cast<UINT>(IDS_TOOLS_MENU)}) {
        EXPECT_EQ(nullptr, object->GetMenuIconBitmap(id));
        EXPECT_EQ(nullptr, object->GetMenuCheckBitmap(id));
    }
    EXPECT_EQ(0u, CachedBitmaps(menu.get()));
}

TEST_F(MenuBitmaps, BitmapsGoWithTheObject) {
    // Only the handle's value is kept. After the last reference to the object is gone,
    // GetObjectType returns 0 for it, which shows that the bitmap was deleted too.
    HBITMAP bitmap = Object(menu.get())->GetMenuIconBitmap(IDI_TOOLS);
    ASSERT_EQ(static_cast<DWORD>(OBJ_BITMAP), GetObjectType(bitmap));
    menu.reset();
    EXPECT_EQ(0u, GetObjectType(bitmap));
}

TEST(AlphaChannel, IsFoundInAnyPixelOfTheRowsButNotInTheirPadding) {
    // Two rows of three pixels, of which only the first two per row belong to the image. Indices 2
    // and 5 are padding; index 1 * 3 + 1 = 4 is the last real pixel.
    RGBQUAD pixels[2 * 3] = {};
    const SIZE size{2, 2};
    EXPECT_FALSE(CTarvelloShellExt::HasAlphaChannel(pixels, size, 3));
    pixels[2].rgbReserved = 1; // padding of the first row
    pixels[5].rgbReserved = 1; // padding of the second row
    EXPECT_FALSE(CTarvelloShellExt::HasAlphaChannel(pixels, size, 3));
    pixels[4].rgbReserved = 1; // last pixel of the second row
    EXPECT_TRUE(CTarvelloShellExt::HasAlphaChannel(pixels, size, 3));
}

TEST(AlphaChannel, MaskMakesTransparentAndOpaquePixels) {
    // 4 x 2 mask, bottom-up rows in the DIB order: the first row has its left half set.
    const WORD maskRows[2] = {0x00C0, 0x0060}; // rows of a monochrome bitmap, word-aligned
    // The words are stored low byte first, so 0x00C0 gives the bits 1100 and 0x0060 gives 0110 for
    // the four columns. A set bit means transparent.
    UniqueBitmap mask(CreateBitmap(4, 2, 1, 1, maskRows));
    UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    RGBQUAD pixels[2 * 5];
    for (RGBQUAD &pixel : pixels)
        pixel = RGBQUAD{0x11, 0x22, 0x33, 0x00};
    const SIZE size{4, 2};
    // The row length of 5 is one more than the width, so the fifth pixel of each row is padding
    // that must keep its alpha of 0 and its colour.
    ASSERT_EQ(S_OK, CTarvelloShellExt::MaskToAlpha(dc.get(), pixels, mask.get(), size, 5));
    // CreateBitmap rows are top-down; the DIB rows walked here are bottom-up.
    const BYTE expectedAlpha[2][5] = {{0xFF, 0, 0, 0xFF, 0x00}, {0, 0, 0xFF, 0xFF, 0x00}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) {
            SCOPED_TRACE("pixel " + std::to_string(x) + "," + std::to_string(y));
            const RGBQUAD &pixel = pixels[y * 5 + x];
            EXPECT_EQ(expectedAlpha[y][x], pixel.rgbReserved);
            // A masked pixel loses its colour along with its alpha, as premultiplied alpha
            // requires; opaque pixels and padding keep the blue value 0x11.
            const bool cleared = x < 4 && !expectedAlpha[y][x];
            EXPECT_EQ(cleared ? 0 : 0x11, pixel.rgbBlue);
        }
    EXPECT_EQ(E_UNEXPECTED,
              CTarvelloShellExt::MaskToAlpha(dc.get(), pixels, mask.get(), SIZE{4, 3}, 5))
        << "a mask smaller than the buffer";
}

// An icon whose colour pixels carry no alpha at all: the left half masked out.
UniqueIcon IconWithoutAlpha() {
    // The top byte of each pixel is its alpha, here 0 throughout, so the transparency can only
    // come from the mask.
    std::vector<DWORD> colour(16 * 16, 0x00336699);
    UniqueBitmap colourBitmap(CreateBitmap(16, 16, 1, 32, colour.data()));
    std::vector<WORD> maskRows(16, 0x00FF); // bytes FF 00: the left 8 pixels set
    UniqueBitmap mask(CreateBitmap(16, 16, 1, 1, maskRows.data()));
    ICONINFO info{TRUE, 0, 0, mask.get(), colourBitmap.get()};
    // CreateIconIndirect copies both bitmaps, so the local ones may be freed on return.
    return UniqueIcon(CreateIconIndirect(&info));
}

TEST_F(MenuBitmaps, AlphaOfAnIconWithoutItComesFromItsMask) {
    UniqueIcon icon = IconWithoutAlpha();
    ASSERT_TRUE(icon);
    const SIZE size{16, 16};
    UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    void *bits = nullptr;
    HBITMAP raw = nullptr;
    ASSERT_EQ(S_OK, CTarvelloShellExt::Create32BitBitmap(dc.get(), size, &bits, &raw));
    // Takes over the raw handle at once, so the bitmap is freed even when a later assertion leaves
    // the test.
    UniqueBitmap bitmap(raw);
    {
        SelectedObject selected(dc.get(), bitmap.get());
        const RECT rect{0, 0, 16, 16};
        // With AC_SRC_ALPHA, EndPaint blends the buffer by its per-pixel alpha, so the alpha set
        // by FixBufferAlpha decides what reaches the bitmap. BPPF_ERASE starts the buffer fully
        // transparent.
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        BP_PAINTPARAMS params{sizeof(params), BPPF_ERASE, nullptr, &blend};
        HDC bufferDC = nullptr;
        HPAINTBUFFER buffer = BeginPaint(menu.get())(dc.get(), &rect, BPBF_DIB, &params, &bufferDC);
        ASSERT_TRUE(buffer);
        ASSERT_TRUE(DrawIconEx(bufferDC, 0, 0, icon.get(), 16, 16, 0, nullptr, DI_NORMAL));
        // Has to come after the drawing and before EndPaint, which copies the buffer to the target
        // and frees it.
        EXPECT_EQ(S_OK, Object(menu.get())->FixBufferAlpha(buffer, dc.get(), icon.get(), size));
        EndPaint(menu.get())(buffer, TRUE);
    }
    const auto *pixels = static_cast<const DWORD *>(bits);
    // Every row is alike, so the bottom-up order of the rows does not matter: masked pixels are 0,
    // the others are 0x00336699 with the alpha raised to 0xFF.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(x < 8 ? 0u : 0xFF336699u, pixels[y * 16 + x]) << x << "," << y;
}

TEST_F(MenuBitmaps, Create32BitBitmapWorksWithAndWithoutADC) {
    // The second round passes a null DC, which the function has to accept.
    for (bool ownDC : {true, false}) {
        UniqueMemoryDC dc(ownDC ? CreateCompatibleDC(nullptr) : nullptr);
        void *bits = nullptr;
        HBITMAP raw = nullptr;
        ASSERT_EQ(S_OK, CTarvelloShellExt::Create32BitBitmap(dc.get(), SIZE{5, 3}, &bits, &raw));
        UniqueBitmap bitmap(raw);
        DIBSECTION dib{};
        GetObjectW(raw, sizeof(dib), &dib);
        EXPECT_EQ(5, dib.dsBmih.biWidth);
        EXPECT_EQ(3, dib.dsBmih.biHeight);
        EXPECT_EQ(32, dib.dsBmih.biBitCount);
        // The returned pointer is the DIB section's own memory and is valid only as long as the
        // bitmap.
        EXPECT_EQ(bits, dib.dsBm.bmBits);
    }
}

// Sends the owner-draw messages to a handler whose menu has already been built, and lets it paint
// on a 40 by 24 bitmap filled with a marker colour, so that every changed pixel can be found.
class OwnerDraw : public MenuBitmaps {
  protected:
    void SetUp() override {
        // Initialize comes before QueryContextMenu, and both before any message: the ids the
        // messages refer to are given out by the query, with 100 as the first.
        ASSERT_EQ(S_OK, Initialize(menu.get(), ShellSelection(folder.Path(), {L"a.jpg"}).get()));
        ASSERT_EQ(4, HRESULT_CODE(menu->QueryContextMenu(explorer.get(), 0, 100, 200, 0)));
        void *bits = nullptr;
        HBITMAP raw = nullptr;
        ASSERT_EQ(S_OK, CTarvelloShellExt::Create32BitBitmap(dc.get(), SIZE{40, 24}, &bits, &raw));
        canvas.reset(raw);
        pixels = static_cast<DWORD *>(bits);
        std::fill(pixels, pixels + 40 * 24, kMarker);
        selected = std::make_unique<SelectedObject>(dc.get(), raw);
    }

    // The drawing area of Windows XP: the icon goes 16 pixels left of rcItem.
    DRAWITEMSTRUCT Draw(UINT type, UINT id) {
        DRAWITEMSTRUCT draw{};
        draw.CtlType = type;
        draw.itemID = id;
        draw.hDC = dc.get();
        // With a 16-pixel icon the square starts at x = 20 - 16 = 4 and, centred in the height of
        // 23, at y = (23 - 16) / 2 = 3.
        draw.rcItem = RECT{20, 0, 40, 23};
        return draw;
    }
    // Pixels are stored bottom-up; y counts from the top here.
    DWORD At(int x, int y) const { return pixels[(23 - y) * 40 + x]; }
    // Counts the pixels that no longer hold the marker; 0 means nothing was drawn.
    int Touched() const {
        return static_cast<int>(40 * 24 - std::count(pixels, pixels + 40 * 24, kMarker));
    }

    static constexpr DWORD kMarker = 0x00010203;
    RegisteredTool tool{L"Pexura", ProgramPath()};
    TempFolder folder{{L"a.jpg"}};
    UniqueMenu explorer{CreatePopupMenu()};
    UniqueMemoryDC dc{CreateCompatibleDC(nullptr)};
    UniqueBitmap canvas;
    DWORD *pixels = nullptr;
    // Declared after dc and canvas, and therefore destroyed before them, so the selection ends
    // while both still exist.
    std::unique_ptr<SelectedObject> selected;
};

// The width grows by 2 and the height is raised to at least 16: 10 by 12 becomes 12 by 16, while a
// height of 20 stays.
TEST_F(OwnerDraw, MeasureMakesRoomForTheIcon) {
    struct Case {
        UINT width, height, newWidth, newHeight;
    } cases[] = {{10, 12, 12, 16}, {40, 20, 42, 20}, {0, 16, 2, 16}};
    for (const Case &c : cases) {
        // The control type is a button on purpose: measuring does not depend on it, unlike
        // drawing.
        MEASUREITEMSTRUCT measure{ODT_BUTTON, 0, 102, c.width, c.height, 0};
        LRESULT result = 0;
        EXPECT_EQ(S_OK, menu->HandleMenuMsg2(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure),
                                             &result));
        EXPECT_EQ(TRUE, result);
        EXPECT_EQ(c.newWidth, measure.itemWidth);
        EXPECT_EQ(c.newHeight, measure.itemHeight);
    }
    // Starting from 7 shows that the handler itself writes the 0 for a message without a
    // structure.
    LRESULT result = 7;
    EXPECT_EQ(S_OK, menu->HandleMenuMsg2(WM_MEASUREITEM, 0, 0, &result));
    EXPECT_EQ(0, result);
}

TEST_F(OwnerDraw, DrawsTheSubmenuIconLeftOfTheEntry) {
    DRAWITEMSTRUCT draw = Draw(ODT_MENU, 102);
    LRESULT result = 0;
    EXPECT_EQ(S_OK, menu->HandleMenuMsg2(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw), &result));
    EXPECT_EQ(TRUE, result);
    // The icon's square is (4, 3) to (19, 18); nothing outside it changes.
    EXPECT_NE(kMarker, At(11, 10));
    // Columns 3 and 20, and rows 2 and 19 below, are the lines just outside the icon's square on
    // its four sides.
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(kMarker, At(3, i));
        EXPECT_EQ(kMarker, At(20, i));
    }
    for (int x = 0; x < 40; ++x) {
        EXPECT_EQ(kMarker, At(x, 2));
        EXPECT_EQ(kMarker, At(x, 19));
    }
}

TEST_F(OwnerDraw, DrawsNothingForOtherItems) {
    struct Case {
        const char *name;
        UINT type, id;
    } cases[] = {
        {"a button", ODT_BUTTON, 102},
        {"an entry without icon", ODT_MENU, 101},
        {"an unknown id", ODT_MENU, 150},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DRAWITEMSTRUCT draw = Draw(c.type, c.id);
        // The non-zero start value shows that the result is really set to 0 for an item that is
        // not drawn.
        LRESULT result = 5;
        EXPECT_EQ(S_OK,
                  menu->HandleMenuMsg2(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw), &result));
        EXPECT_EQ(0, result);
        EXPECT_EQ(0, Touched());
    }
}

TEST_F(OwnerDraw, DrawsAlsoWithoutAResultSlot) {
    // Id 102 is the first id 100 plus offset 2, so the bare offset 2 has to find the same icon.
    DRAWITEMSTRUCT draw = Draw(ODT_MENU, 2); // the offset is recorded too
    EXPECT_EQ(S_OK, menu->HandleMenuMsg2(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw), nullptr));
    EXPECT_GT(Touched(), 0);
    // Restores the marker, so that the second count sees only what HandleMenuMsg draws.
    std::fill(pixels, pixels + 40 * 24, kMarker);
    draw = Draw(ODT_MENU, 102);
    EXPECT_EQ(S_OK, menu->HandleMenuMsg(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw)));
    EXPECT_GT(Touched(), 0);
}

} // namespace
