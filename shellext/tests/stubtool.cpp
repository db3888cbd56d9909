// Stands in for a tool that the extension starts: it writes its command line and the
// bytes of the list file it was given ("-f" and a path) into the file named by
// TARVELLO_STUB_RECORD, for the test that is waiting for it.
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

std::string ReadAll(const wchar_t *path) {
    std::string bytes;
    HANDLE file =
        CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "<unreadable>";
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read)
        bytes.append(buffer, read);
    CloseHandle(file);
    return bytes;
}

std::string Utf8(const std::wstring &text) {
    std::string out(text.size() * 4 + 1, '\0');
    int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(),
                                static_cast<int>(out.size()), nullptr, nullptr);
    out.resize(n > 0 ? n : 0);
    return out;
}

} // namespace

int main() {
    wchar_t record[MAX_PATH];
    if (!GetEnvironmentVariableW(L"TARVELLO_STUB_RECORD", record, MAX_PATH))
        return 2;
    const wchar_t *commandLine = GetCommandLineW();
    int argc = 0;
    LPWSTR *argv = CommandLineToArgvW(commandLine, &argc);
    std::string content = Utf8(commandLine) + '\n';
    if (argv && argc >= 3 && lstrcmpW(argv[1], L"-f") == 0)
        content += ReadAll(argv[2]);
    LocalFree(argv);
    // Written aside and then renamed, so the test never reads half a record.
    const std::wstring part = std::wstring(record) + L".part";
    HANDLE file = CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 3;
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);
    return MoveFileExW(part.c_str(), record, MOVEFILE_REPLACE_EXISTING) ? 0 : 4;
}
