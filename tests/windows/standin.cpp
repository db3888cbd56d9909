// Stands in for resizer.exe where the Explorer extension starts it: writes its
// command line, in UTF-8, into the file that PEXURA_STANDIN_RECORD names.
#include <windows.h>

#include <string>

int main() {
    wchar_t record[MAX_PATH];
    if (!GetEnvironmentVariableW(L"PEXURA_STANDIN_RECORD", record, MAX_PATH))
        return 2;
    const wchar_t *line = GetCommandLineW();
    std::string bytes(4 * lstrlenW(line) + 1, '\0');
    const int length = WideCharToMultiByte(CP_UTF8, 0, line, -1, bytes.data(), int(bytes.size()),
                                           nullptr, nullptr);
    if (length <= 0)
        return 5;
    bytes.resize(length - 1); // without the terminating null
    // Written aside and then renamed: the test never reads half a record.
    const std::wstring part = std::wstring(record) + L".part";
    HANDLE file = CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 3;
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return ok && MoveFileExW(part.c_str(), record, MOVEFILE_REPLACE_EXISTING) ? 0 : 4;
}
