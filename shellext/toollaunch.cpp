// Tool lookup in the registry and the start of a chosen tool.
#include "tarvelloshellext.h"

#include "raii.h"

#include <shlwapi.h>

#include <algorithm>
#include <utility>

namespace {

const wchar_t kJpegTool[] = L"Pexura";
const wchar_t kPngTool[] = L"Lintavo";
const wchar_t kDownloadTool[] = L"Quenmar";

// The "path" value the tool's installer left, or empty when it cannot be read
// or does not fit into MAX_PATH characters.
std::wstring RegisteredPath(const wchar_t *toolName) {
    const std::wstring keyName = std::wstring(L"Software\\Tarvello Software\\") + toolName;
    UniqueKey key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyName.c_str(), 0, KEY_QUERY_VALUE, key.put()) !=
        ERROR_SUCCESS)
        return {};
    wchar_t path[MAX_PATH] = {};
    DWORD size = sizeof(path);
    if (RegQueryValueExW(key.get(), L"path", nullptr, nullptr, reinterpret_cast<BYTE *>(path),
                         &size) != ERROR_SUCCESS ||
        size > sizeof(path))
        return {};
    return std::wstring(path, wcsnlen(path, size / sizeof(wchar_t)));
}

std::wstring Quoted(const std::wstring &text) {
    return L'"' + text + L'"';
}

std::wstring QuotedPaths(const std::vector<std::wstring> &paths) {
    std::wstring arguments;
    for (const std::wstring &path : paths)
        arguments += L' ' + Quoted(path);
    return arguments;
}

void ReportLaunchFailure(DWORD error) {
    wchar_t *text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS |
                       FORMAT_MESSAGE_FROM_SYSTEM,
                   nullptr, error, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                   reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    UniqueLocal owner(text);
    MessageBoxW(nullptr, text, L"Tarvello Launch Failed", MB_ICONINFORMATION);
}

// Starts the tool without waiting for it; false when it could not be started.
bool StartTool(std::wstring commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_RESTORE;
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0,
                                        nullptr, nullptr, &startup, &process);
    if (!started)
        ReportLaunchFailure(GetLastError());
    UniqueHandle thread(process.hThread);
    UniqueHandle processHandle(process.hProcess);
    return started;
}

const wchar_t *ToolForKind(DWORD kind) {
    switch (kind) {
    case TE_DOWNLOAD:
        return kDownloadTool;
    case TE_RESIZE_JPEG:
        return kJpegTool;
    case TE_RESIZE_PNG:
        return kPngTool;
    default:
        return nullptr;
    }
}

} // namespace

bool CTarvelloShellExt::IsToolInstalled(const wchar_t *toolName) const {
    return !GetToolPath(toolName).empty();
}

std::wstring CTarvelloShellExt::GetToolPath(const wchar_t *toolName) const {
    std::wstring path = RegisteredPath(toolName);
    if (path.empty() || !PathFileExistsW(path.c_str()))
        return {};
    return path;
}

IFACEMETHODIMP CTarvelloShellExt::InvokeCommand(CMINVOKECOMMANDINFO *pici) {
    if (!pici || m_files.empty())
        return E_INVALIDARG;
    // An offset from the first id, given as such or by the verb of its entry.
    DWORD id = LOWORD(reinterpret_cast<ULONG_PTR>(pici->lpVerb));
    if (!IS_INTRESOURCE(pici->lpVerb)) {
        const auto found = m_idByText.find(ToWide(pici->lpVerb));
        if (found == m_idByText.end())
            return E_INVALIDARG;
        id = found->second;
    }
    const auto kind = m_kindById.find(id);
    if (kind == m_kindById.end())
        return E_INVALIDARG;
    const wchar_t *tool = ToolForKind(kind->second);
    const std::wstring path = tool ? GetToolPath(tool) : std::wstring();
    if (path.empty())
        return E_INVALIDARG;
    m_listFilePath.clear();
    std::wstring commandLine = Quoted(path);
    if (kind->second == TE_RESIZE_JPEG)
        BuildToolArguments(commandLine);
    else if (kind->second == TE_RESIZE_PNG)
        commandLine += QuotedPaths(m_files);
    m_kindById.clear();
    m_idByText.clear();
    m_textById.clear();
    // Nobody would ever read or remove the list of a tool that did not start.
    const std::wstring listFile = std::exchange(m_listFilePath, std::wstring());
    if (!StartTool(commandLine) && !listFile.empty())
        DeleteFileW(listFile.c_str());
    return S_OK;
}

void CTarvelloShellExt::BuildToolArguments(std::wstring &commandLine) {
    if (CreateListFile()) {
        const bool written = WriteList();
        if (CloseListFile() && written) {
            commandLine += L" -f " + Quoted(m_listFilePath);
            return;
        }
        // A list cut short by a full disk would hand the tool part of the selection
        // as if it were all of it: drop it and go as without a list.
        DeleteFileW(m_listFilePath.c_str());
        m_listFilePath.clear();
    }
    commandLine += QuotedPaths(m_files);
}

// False as soon as a line is not written whole.
bool CTarvelloShellExt::WriteList() {
    // A name that the ANSI code page cannot hold would arrive mangled: then the
    // whole list goes as UTF-8 behind a byte-order mark, which resizer reads so.
    const bool utf8 = !std::all_of(m_files.begin(), m_files.end(), FitsAnsi);
    if (utf8 && !WriteListBytes("\xEF\xBB\xBF"))
        return false;
    for (const std::wstring &path : m_files) {
        if (!WriteListBytes((utf8 ? ToUtf8(path) : ToAnsi(path)) + "\n"))
            return false;
    }
    return true;
}

bool CTarvelloShellExt::CreateListFile() {
    m_listFilePath.clear();
    m_listFile = INVALID_HANDLE_VALUE;
    wchar_t directory[MAX_PATH];
    const DWORD length = GetTempPathW(MAX_PATH, directory);
    if (length == 0 || length > MAX_PATH)
        return false;
    wchar_t name[MAX_PATH];
    if (GetTempFileNameW(directory, L"TSo", 0, name) == 0)
        return false;
    HANDLE file =
        CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    m_listFile = file;
    m_listFilePath = name;
    return true;
}

bool CTarvelloShellExt::WriteListBytes(const std::string &bytes) {
    if (m_listFile == INVALID_HANDLE_VALUE)
        return false;
    const DWORD size = static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    return WriteFile(m_listFile, bytes.data(), size, &written, nullptr) && written == size;
}

bool CTarvelloShellExt::CloseListFile() {
    if (m_listFile == INVALID_HANDLE_VALUE || !CloseHandle(m_listFile))
        return false;
    m_listFile = INVALID_HANDLE_VALUE;
    return true;
}
