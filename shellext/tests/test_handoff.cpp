// The hand-off contract from the extension's side: for a selection, the list file it
// hands to the JPEG tool holds exactly the bytes of the fixture that resizer's own
// test reads back into the same paths. This program runs with UTF-8 as its ANSI code
// page (its manifest), the code page that resizer reads the list with on Linux.
#include "launchtesting.h"

namespace {

std::string ReadFixture() {
    std::string bytes;
    HANDLE file = CreateFileW(L"" HANDOFF_FIXTURE, GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(INVALID_HANDLE_VALUE, file) << "fixture " HANDOFF_FIXTURE;
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    bytes.resize(GetFileSize(file, nullptr));
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    return bytes;
}

class HandOff : public StubToolTest {
  protected:
    RegisteredTool jpegTool{L"Pexura", StubTool()};
};

TEST_F(HandOff, ListFileHoldsTheFixturesBytes) {
    ASSERT_EQ(static_cast<UINT>(CP_UTF8), GetACP());
    // In the shell's order: a blank, a character beyond ASCII, an upper-case extension
    // that arrives lowered, and a file that is no picture at all.
    const std::vector<std::wstring> selection = {
        L"C:\\Photos\\Summer 2009\\IMG_0001.JPG",
        L"C:\\Photos\\Caf\u00e9\\beach.jpeg",
        L"C:\\Photos\\notes.txt",
    };
    auto menu = NewHandler();
    ASSERT_EQ(S_OK, Initialize(menu.get(), HandMadeSelection::Make(selection).get()));
    UniqueMenu explorer(CreatePopupMenu());
    menu->QueryContextMenu(explorer.get(), 0, 100, 200, CMF_NORMAL);
    CMINVOKECOMMANDINFO invoke{};
    invoke.cbSize = sizeof(invoke);
    invoke.lpVerb = "Resize JPEG Image(s)";
    ASSERT_EQ(S_OK, menu->InvokeCommand(&invoke));
    const std::optional<Launch> launch = WaitForStub(record);
    ASSERT_TRUE(launch);
    const std::vector<std::wstring> lists = ListFiles();
    ASSERT_EQ(1u, lists.size());
    EXPECT_EQ(Quoted(StubTool()) + L" -f " + Quoted(lists[0]), launch->commandLine);
    EXPECT_EQ(ReadFixture(), launch->list);
}

} // namespace
