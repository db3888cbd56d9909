// What the DLL carries: strings, icon groups, type library, version block, manifest,
// and no runtime DLL of the compiler beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "extension.h"

namespace {

// Reads the built DLL back and compares it with fixed expectations. Each test gets its own
// fixture, and with it its own LoadedExtension, whose module handle must be non-null before the
// test body runs. Strings, icons, the type library and the manifest are fetched through that
// handle, and the imports are walked in the mapped image at the same address. The version block
// alone is read by path, from the file on disk.
class ResourcesTest : public testing::Test {
  protected:
    // With a null module the resource calls would search the test program itself. A fatal failure
    // here keeps the test body from running.
    void SetUp() override { ASSERT_NE(dll.module, nullptr); }

    // Gives a copy of the raw bytes. A missing resource comes back empty, so callers check the
    // size or content before reading into it.
    std::string Resource(const wchar_t *type, WORD id) {
        HRSRC found = FindResourceW(dll.module, MAKEINTRESOURCEW(id), type);
        if (!found)
            return {};
        const char *data = static_cast<const char *>(LockResource(LoadResource(dll.module, found)));
        // The explicit length matters: icon groups and type libraries hold zero bytes that would
        // end a C string early.
        return std::string(data, SizeofResource(dll.module, found));
    }

    LoadedExtension dll;
};

// By the numbers that the menu and its clients know them by, not by the header's names,
// so that a renumbering shows.
struct StringCase {
    UINT id;
    const wchar_t *text;
};

const StringCase kStrings[] = {
    {100, L"tarvello-ext"},
    {101, L"Tarvello@Tools"},
    {102, L"Quenmar Tools..."},
    {103, L"Tarvello Settings"},
    {104, L"Tarvello Help"},
    {105, L"About Tarvello..."},
    {106, L"Usefull Tarvello Tools"},
    {107, L"Download and Install New Tarvello Tools"},
    {108, L"Various Tarvello Settings"},
    {109, L"Structured Tarvello Help"},
    {110, L"About Tarvello Software and Installed Tarvello Tools"},
    {111, L"Resize JPEG Image(s)"},
    {112, L"Resize PNG Image(s)"},
    {113, L"Resize Image(s)"},
    {114, L"Resize JPEG Image(s) Easily"},
    {115, L"Resize PNG Image(s) Easily"},
    {116, L"Resize Image(s) Easily"},
    {117, L"Tarvello Tools Menu"},
};

// LoadStringW takes no language, so the block holding the id is also looked up as US English. Ids
// 100 to 111 fall in block 7 (111 / 16 + 1) and 112 to 117 in block 8.
TEST_F(ResourcesTest, StringTableInUsEnglish) {
    for (const StringCase &c : kStrings) {
        wchar_t text[256] = {};
        EXPECT_GT(LoadStringW(dll.module, c.id, text, 255), 0) << c.id;
        EXPECT_STREQ(text, c.text) << c.id;
        // Strings live in blocks of 16, numbered from 1.
        EXPECT_NE(FindResourceExW(dll.module, RT_STRING, MAKEINTRESOURCEW(c.id / 16 + 1),
                                  MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)),
                  nullptr)
            << c.id;
    }
}

using SizeAndDepth = std::pair<int, int>;

#pragma pack(push, 2)
// Overlays the bytes of an icon group, so the layout must match exactly. Packed to 2 it takes 14
// bytes; default alignment would pad it to 16 and shift each entry after the first.
struct GroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    // Id of the RT_ICON resource that holds the image itself.
    WORD id;
};
#pragma pack(pop)

struct IconCase {
    WORD id;
    std::set<SizeAndDepth> images;
};

// Pairs of edge length in pixels and bits per pixel.
const std::set<SizeAndDepth> kTrueColour = {{48, 32}, {32, 32}, {24, 32}, {16, 32}};

TEST_F(ResourcesTest, IconGroupsHaveTheirSizesAndDepths) {
    std::set<SizeAndDepth> tools = kTrueColour;
    tools.insert({{48, 8}, {32, 8}, {24, 8}, {16, 8}});
    const IconCase cases[] = {
        {201, tools}, {203, kTrueColour}, {205, {{48, 32}}}, {206, kTrueColour}, {207, kTrueColour},
    };
    for (const IconCase &c : cases) {
        std::string group = Resource(RT_GROUP_ICON, c.id);
        ASSERT_GE(group.size(), 6u) << c.id;
        // The header is three WORDs, with the count in the third. The size check above must come
        // first, as a missing group is an empty string.
        WORD count = *reinterpret_cast<const WORD *>(group.data() + 4);
        // Four images make 6 + 4 * 14 = 62 bytes. An exact match keeps the loop below inside the
        // data.
        ASSERT_EQ(group.size(), 6 + count * sizeof(GroupIconEntry)) << c.id;
        // A multiset keeps duplicates: a second 48-pixel, 32-bit image would vanish in the set
        // comparison below, but the size comparison after it would see 5 against 4.
        std::multiset<SizeAndDepth> found;
        for (WORD i = 0; i < count; ++i) {
            const auto *entry = reinterpret_cast<const GroupIconEntry *>(group.data() + 6) + i;
            EXPECT_EQ(entry->width, entry->height);
            found.insert({entry->width, entry->bitCount});
            EXPECT_FALSE(Resource(RT_ICON, entry->id).empty()) << c.id;
        }
        EXPECT_EQ(std::set<SizeAndDepth>(found.begin(), found.end()), c.images) << c.id;
        EXPECT_EQ(found.size(), c.images.size()) << c.id;
    }
}

TEST_F(ResourcesTest, TypeLibraryAndManifest) {
    EXPECT_EQ(Resource(L"TYPELIB", 1).substr(0, 4), "MSFT");
    std::string manifest = Resource(RT_MANIFEST, 2);
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
    EXPECT_NE(manifest.find("uiAccess=\"false\""), std::string::npos);
    // An absent manifest would pass this check alone; the two before it catch that.
    EXPECT_EQ(manifest.find("dependentAssembly"), std::string::npos);
}

TEST_F(ResourcesTest, VersionBlock) {
    const std::wstring path = ExtensionPath();
    DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    // VerQueryValueW hands out pointers into this buffer, so it must outlive them all.
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void **>(&fixed), &length));
    // MAKELONG takes the low word first: 2009 lands in the high word, giving version 2009.2.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(2, 2009));
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(2, 2009));
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, 4u);
    EXPECT_EQ(fixed->dwFileType, 2u);
    EXPECT_EQ(fixed->dwFileSubtype, 0u);

    WORD *translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void **>(&translation), &length));
    // Language and code page together name the string table queried below: 0x0409 and 1252, which
    // is 0x04E4, make 040904e4.
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 1252);

    const std::pair<const wchar_t *, const wchar_t *> strings[] = {
        {L"CompanyName", L"Tarvello Software"},
        {L"FileDescription", L"Tarvello Software Extension"},
        {L"FileVersion", L"2009.2"},
        {L"InternalName", L"TarvelloExt.dll"},
        {L"OriginalFilename", L"TarvelloExt.dll"},
        {L"ProductName", L"Tarvello Software Extension"},
        {L"ProductVersion", L"2009.2"},
    };
    for (const auto &[name, expected] : strings) {
        wchar_t *value = nullptr;
        std::wstring query = std::wstring(L"\\StringFileInfo\\040904e4\\") + name;
        ASSERT_TRUE(VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void **>(&value),
                                   &length));
        EXPECT_STREQ(value, expected);
    }
    wchar_t *copyright = nullptr;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\StringFileInfo\\040904e4\\LegalCopyright",
                               reinterpret_cast<void **>(&copyright), &length));
    EXPECT_NE(std::wstring(copyright).find(L"2009"), std::wstring::npos);
}

// Explorer loads the DLL alone: it may import only what every Windows has.
TEST_F(ResourcesTest, NeedsNoCompilerRuntimeDll) {
    // A module handle is the address where the image is mapped, so the relative addresses in its
    // headers can be added to it directly.
    auto *base = reinterpret_cast<const BYTE *>(dll.module);
    auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
    auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY &imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // Without an import directory the walk would start at the DOS header and read it as
    // descriptors.
    ASSERT_NE(imports.VirtualAddress, 0u);
    auto *descriptor =
        reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(base + imports.VirtualAddress);
    int count = 0;
    // A descriptor with a zero Name ends the table.
    for (; descriptor->Name; ++descriptor, ++count) {
        std::string name = reinterpret_cast<const char *>(base + descriptor->Name);
        // The case of an import name is not fixed, while the names searched for are lower case.
        std::transform(name.begin(), name.end(), name.begin(), ::tolower);
        for (const char *runtime : {"libstdc++", "libgcc", "libwinpthread"})
            EXPECT_EQ(name.find(runtime), std::string::npos) << name;
    }
    // Shows that the loop looked at something and did not pass on an empty table.
    EXPECT_GT(count, 0);
}

} // namespace
