// Command ids as Explorer hands them out and names them back: an entry chosen by its
// offset from the first id, or by the verb that GetCommandString gives for it, starts
// its own tool whatever the first id.
#include "launchtesting.h"

#include <optional>

namespace {

class CommandIds : public ToolLaunchTest {};

// With a small first id an entry's absolute id is another entry's offset.
TEST_F(CommandIds, ReachEveryEntryByOffsetAndByVerbWhateverTheFirstId) {
    const UINT last = 0x7FFF; // the end of the range that Explorer hands out
    const std::vector<std::wstring> names = {L"a.jpg", L"b.png"};
    enum Start { Nothing, WithList, WithPaths };
    struct Entry {
        UINT offset;
        const char *verb;
        Start start;
    } entries[] = {
        {1, "Resize JPEG Image(s)", WithList},
        {2, "Resize PNG Image(s)", WithPaths},
        {3, "Tarvello@Tools", Nothing},
    };
    for (UINT first : {0u, 1u, 2u, 100u, last - 3})
        for (const Entry &entry : entries)
            for (bool byVerb : {false, true}) {
                SCOPED_TRACE("first id " + std::to_string(first) + ", " + entry.verb +
                             (byVerb ? " by verb" : " by offset"));
                auto menu = MenuFor(names, first, last);
                char verb[64] = {};
                ASSERT_EQ(S_OK, menu->GetCommandString(entry.offset, GCS_VERBA, nullptr, verb,
                                                       sizeof(verb)));
                EXPECT_STREQ(entry.verb, verb);
                const HRESULT hr =
                    Invoke(menu.get(), byVerb ? verb : MAKEINTRESOURCEA(entry.offset));
                if (entry.start == Nothing) {
                    EXPECT_EQ(E_INVALIDARG, hr);
                    continue;
                }
                ASSERT_EQ(S_OK, hr);
                const std::vector<std::wstring> lists = ListFiles();
                const std::optional<Launch> launch = WaitForStub(record);
                ASSERT_TRUE(launch);
                std::wstring arguments;
                for (const std::wstring &name : names)
                    arguments += L" " + Quoted(folder.PathOf(name));
                if (entry.start == WithList) {
                    ASSERT_EQ(1u, lists.size());
                    arguments = L" -f " + Quoted(lists[0]);
                }
                EXPECT_EQ(Quoted(StubTool()) + arguments, launch->commandLine);
                RemoveListFiles();
            }
}

} // namespace
