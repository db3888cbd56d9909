// Starting the stub tool of the tests and reading what it recorded.
#pragma once

#include "menutesting.h"

#include <optional>
#include <string>
#include <vector>

inline std::wstring StubTool() {
    return TestProgramDir() + L"\\stubtool.exe";
}

inline std::wstring Quoted(const std::wstring &text) {
    return L'"' + text + L'"';
}

inline std::wstring TempDirectory() {
    wchar_t buffer[MAX_PATH];
    DWORD length = GetTempPathW(MAX_PATH, buffer);
    return std::wstring(buffer, length);
}

inline std::vector<std::wstring> ListFiles() {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((TempDirectory() + L"TSo*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(TempDirectory() + found.cFileName);
    while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

inline void RemoveListFiles() {
    for (const std::wstring &name : ListFiles())
        DeleteFileW(name.c_str());
}

// What the stub tool saw: its command line and the bytes of its list file.
struct Launch {
    std::wstring commandLine;
    std::string list;
};

// The stub writes its record once it runs; a start that never comes fails the case.
inline std::optional<Launch> WaitForStub(const std::wstring &record) {
    for (int i = 0; i < 1200; ++i) {
        HANDLE file =
            CreateFileW(record.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            std::string bytes(GetFileSize(file, nullptr), '\0');
            DWORD read = 0;
            ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
            CloseHandle(file);
            DeleteFileW(record.c_str());
            size_t end = bytes.find('\n');
            std::wstring line(end, L'\0');
            line.resize(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(end),
                                            line.data(), static_cast<int>(end)));
            return Launch{line, bytes.substr(end + 1)};
        }
        Sleep(50);
    }
    return std::nullopt;
}

// A test that starts the stub tool: no list file before or after it, and the stub
// records into a file of the test's own.
class StubToolTest : public TarvelloShellExtTest {
  protected:
    void SetUp() override {
        RemoveListFiles();
        SetEnvironmentVariableW(L"TARVELLO_STUB_RECORD", record.c_str());
    }
    void TearDown() override {
        SetEnvironmentVariableW(L"TARVELLO_STUB_RECORD", nullptr);
        RemoveListFiles();
    }

    TempFolder records;
    std::wstring record = records.PathOf(L"launch.txt");
};

// A test that starts the tools of a menu, both registered as the stub tool.
class ToolLaunchTest : public StubToolTest {
  protected:
    // A handler that has shown its menu for the given files of the folder.
    ComPtr<IContextMenu3> MenuFor(const std::vector<std::wstring> &names, UINT first = 100,
                                  UINT last = 200) {
        for (const std::wstring &name : names)
            folder.Touch(name);
        auto menu = NewHandler();
        EXPECT_EQ(S_OK, Initialize(menu.get(), ShellSelection(folder.Path(), names).get()));
        menu->QueryContextMenu(explorer.get(), 0, first, last, CMF_NORMAL);
        return menu;
    }

    static HRESULT Invoke(IContextMenu3 *menu, LPCSTR verb) {
        CMINVOKECOMMANDINFO info{};
        info.cbSize = sizeof(info);
        info.lpVerb = verb;
        info.nShow = SW_SHOWNORMAL;
        return menu->InvokeCommand(&info);
    }

    TempFolder folder;
    RegisteredTool jpegTool{L"Pexura", StubTool()};
    RegisteredTool pngTool{L"Lintavo", StubTool()};
    UniqueMenu explorer{CreatePopupMenu()};
};
