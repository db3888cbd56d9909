/*
 * Registers and unregisters the DLL as a COM class and shell context menu handler, driven by
 * constant tables of registry keys. Prepare must succeed first: it finds the DLL's path and picks
 * the root for class keys, which the later steps share. Writing walks a table from parents to
 * subkeys and removal walks it backwards, so a key is emptied before it is deleted. The type
 * library is loaded from the DLL or a .tlb file beside it and registered through OLE Automation. A
 * failing step returns its HRESULT at once, and what was already written or removed stays so.
 */
#include "registrar.h"

#include "module.h"
#include "raii.h"

#include <iterator>

#define CLSID_TEXT L"{43A91C48-EA1A-45C5-B7E6-6DFDC69C0B82}"
#define APPID_TEXT L"{67523DBA-B4C2-4A3D-B026-9B4186E30825}"
#define LIBID_TEXT L"{3BE3F0B6-DF8D-4370-A787-55BA28CC8CAD}"
#define CLASS_DESCRIPTION L"TarvelloShellExt Class"
#define PROGID L"tarvelloext.TarvelloShellExt.1"
#define VI_PROGID L"tarvelloext.TarvelloShellExt"
// Adjacent literals join at compile time, so CLSID_KEY L"\\ProgID" is one path below the class
// key.
#define CLSID_KEY L"CLSID\\" CLSID_TEXT

namespace {

// Classes follows the registration mode, while LocalMachine means HKEY_LOCAL_MACHINE even for a
// per-user registration.
enum class KeyRoot { Classes, LocalMachine };

// Kept: unregistration never deletes the key.
// Rebuilt: registration deletes the key with its subtree before writing it.
enum class KeyMark { None, Kept, Rebuilt };

struct ValueEntry {
    const wchar_t *name; // L"" for the default value, null for an unused slot
    const wchar_t *data;
};

// Stands for the full path of the DLL in value data.
const wchar_t kModulePath[] = L"%MODULE%";

} // namespace

// A slot left out of an initialiser is zeroed, so its name is null and the loops skip it. A third
// value needs a larger array.
struct Registrar::KeyEntry {
    KeyRoot root;
    const wchar_t *path;
    KeyMark mark;
    ValueEntry values[2];
};

namespace {

using Entry = Registrar::KeyEntry;
constexpr KeyRoot kClasses = KeyRoot::Classes;
constexpr KeyRoot kMachine = KeyRoot::LocalMachine;
constexpr KeyMark kPlain = KeyMark::None;
constexpr KeyMark kKept = KeyMark::Kept;
constexpr KeyMark kRebuilt = KeyMark::Rebuilt;

// Listed top down: parents before their subkeys.
const Entry kAppIdEntries[] = {
    {kClasses, L"AppID", kKept, {}},
    {kClasses, L"AppID\\" APPID_TEXT, kPlain, {{L"", L"tarvelloext"}}},
    {kClasses, L"AppID\\tarvello-ext.DLL", kPlain, {{L"AppID", APPID_TEXT}}},
};

// Order matters here. Writing the Rebuilt class key wipes its whole subtree, so it has to stand
// before ProgID, InprocServer32 and its other subkeys, or they would be lost again. The Kept keys,
// such as CLSID and Approved, are shared with other software.
const Entry kClassEntries[] = {
    {kClasses, PROGID, kPlain, {{L"", CLASS_DESCRIPTION}}},
    {kClasses, PROGID L"\\CLSID", kPlain, {{L"", CLSID_TEXT}}},
    {kClasses, VI_PROGID, kPlain, {{L"", CLASS_DESCRIPTION}}},
    {kClasses, VI_PROGID L"\\CLSID", kPlain, {{L"", CLSID_TEXT}}},
    {kClasses, VI_PROGID L"\\CurVer", kPlain, {{L"", PROGID}}},
    {kClasses, L"CLSID", kKept, {}},
    {kClasses, CLSID_KEY, kRebuilt, {{L"", CLASS_DESCRIPTION}}},
    {kClasses, CLSID_KEY L"\\ProgID", kPlain, {{L"", PROGID}}},
    {kClasses, CLSID_KEY L"\\VersionIndependentProgID", kPlain, {{L"", VI_PROGID}}},
    {kClasses, CLSID_KEY L"\\Programmable", kRebuilt, {}},
    {kClasses,
     CLSID_KEY L"\\InprocServer32",
     kPlain,
     {{L"", kModulePath}, {L"ThreadingModel", L"Apartment"}}},
    {kClasses, CLSID_KEY L"\\TypeLib", kPlain, {{L"", LIBID_TEXT}}},
    {kClasses, L"*", kKept, {}},
    {kClasses, L"*\\shellex", kKept, {}},
    {kClasses, L"*\\shellex\\ContextMenuHandlers", kKept, {}},
    {kClasses, L"*\\shellex\\ContextMenuHandlers\\TarvelloShellExt", kRebuilt, {{L"", CLSID_TEXT}}},
    {kMachine, L"Software", kKept, {}},
    {kMachine, L"Software\\Microsoft", kKept, {}},
    {kMachine, L"Software\\Microsoft\\Windows", kKept, {}},
    {kMachine, L"Software\\Microsoft\\Windows\\CurrentVersion", kKept, {}},
    {kMachine, L"Software\\Microsoft\\Windows\\CurrentVersion\\Shell Extensions", kKept, {}},
    {kMachine,
     L"Software\\Microsoft\\Windows\\CurrentVersion\\Shell Extensions\\Approved",
     kKept,
     {{CLSID_TEXT, L"TarvelloShellExt"}}},
};

struct EntryTable {
    UINT id;
    const Entry *begin;
    const Entry *end;
};

const EntryTable kTables[] = {
    {IDR_APPID_ENTRIES, std::begin(kAppIdEntries), std::end(kAppIdEntries)},
    {IDR_CLASS_ENTRIES, std::begin(kClassEntries), std::end(kClassEntries)},
};

// Gives null for an unknown number, which WriteEntries and RemoveEntries turn into E_INVALIDARG
// before touching the registry.
const EntryTable *FindTable(UINT id) {
    for (const EntryTable &table : kTables) {
        if (table.id == id)
            return &table;
    }
    return nullptr;
}

// Registry calls return their error instead of setting GetLastError. ERROR_ACCESS_DENIED, 5,
// becomes 0x80070005.
HRESULT FromWin32(LSTATUS status) {
    return HRESULT_FROM_WIN32(static_cast<unsigned long>(status));
}

bool HasSubkeys(HKEY key) {
    DWORD subkeys = 0;
    if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return true; // unknown: leave the key alone
    return subkeys != 0;
}

} // namespace

HRESULT ModuleFilePath(HMODULE module, std::wstring &path) {
    wchar_t buffer[MAX_PATH];
    DWORD length = GetModuleFileNameW(module, buffer, MAX_PATH);
    if (length == 0)
        return HRESULT_FROM_WIN32(GetLastError());
    // MAX_PATH is 260, so a path of 259 characters plus its terminator still fits, while a
    // returned 260 means truncation. path is assigned only after this check.
    if (length >= MAX_PATH) // cut short by the buffer
        return HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);
    path.assign(buffer, length);
    return S_OK;
}

Registrar::Registrar(bool perUser) : m_perUser(perUser) {}

Registrar::~Registrar() {
    // Closes just the key that Prepare opened. m_classRoot is either a second name for it or a
    // predefined root, so it is not closed.
    if (m_userClasses)
        RegCloseKey(m_userClasses);
}

// Has to run once, before the other methods: until then the class root is null and the module path
// empty.
HRESULT Registrar::Prepare() {
    HRESULT hr = ModuleFilePath(g_module.Instance(), m_modulePath);
    if (FAILED(hr))
        return hr;
    if (!m_perUser) {
        m_classRoot = HKEY_CLASSES_ROOT;
        return S_OK;
    }
    LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Classes", 0, nullptr, 0,
                                     KEY_READ | KEY_WRITE, nullptr, &m_userClasses, nullptr);
    if (status != ERROR_SUCCESS)
        return FromWin32(status);
    m_classRoot = m_userClasses;
    return S_OK;
}

HKEY Registrar::RootOf(const KeyEntry &entry) const {
    return entry.root == KeyRoot::LocalMachine ? HKEY_LOCAL_MACHINE : m_classRoot;
}

// Compares addresses, not text: a table entry must name kModulePath itself, since another literal
// spelled %MODULE% would be written as it stands.
const wchar_t *Registrar::ValueData(const wchar_t *data) const {
    return data == kModulePath ? m_modulePath.c_str() : data;
}

HRESULT Registrar::WriteKey(const KeyEntry &entry) {
    HKEY root = RootOf(entry);
    if (entry.mark == KeyMark::Rebuilt)
        RegDeleteTreeW(root, entry.path); // nothing to delete is fine too
    UniqueKey key;
    LSTATUS status =
        RegCreateKeyExW(root, entry.path, 0, nullptr, 0, KEY_WRITE, nullptr, key.put(), nullptr);
    if (status != ERROR_SUCCESS)
        return FromWin32(status);
    for (const ValueEntry &value : entry.values) {
        // Null marks an unused slot, but L"" is a real name here: it writes the key's default
        // value.
        if (!value.name)
            continue;
        const wchar_t *data = ValueData(value.data);
        // The size is in bytes and includes the terminator: Apartment has 9 characters, so (9 + 1)
        // * 2 = 20 bytes.
        status =
            RegSetValueExW(key.get(), value.name, 0, REG_SZ, reinterpret_cast<const BYTE *>(data),
                           static_cast<DWORD>((wcslen(data) + 1) * sizeof(wchar_t)));
        if (status != ERROR_SUCCESS)
            return FromWin32(status);
    }
    return S_OK;
}

// Undoes one table entry, with success for keys and values that are already gone, so unregistering
// twice works.
HRESULT Registrar::RemoveKey(const KeyEntry &entry) {
    HKEY root = RootOf(entry);
    UniqueKey key;
    if (RegOpenKeyExW(root, entry.path, 0, KEY_READ | KEY_WRITE, key.put()) != ERROR_SUCCESS)
        return S_OK; // its subkeys were skipped already: they come first
    for (const ValueEntry &value : entry.values) {
        // A default value is not deleted by itself; it goes with its key. Named values are deleted
        // one by one because their key may stay, as Approved does, where just our CLSID value is
        // taken out.
        if (!value.name || !*value.name)
            continue;
        LSTATUS status = RegDeleteValueW(key.get(), value.name);
        if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
            return FromWin32(status);
    }
    // RegDeleteKeyW refuses a key with subkeys, and that error would stop the whole removal. A key
    // under which something else has been added is therefore left in place.
    if (entry.mark == KeyMark::Kept || HasSubkeys(key.get()))
        return S_OK;
    // Closed before the delete, because a deleted key lingers until its last handle is closed.
    key.reset();
    LSTATUS status = RegDeleteKeyW(root, entry.path);
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
        return FromWin32(status);
    return S_OK;
}

HRESULT Registrar::WriteEntries(UINT table) {
    const EntryTable *entries = FindTable(table);
    if (!entries)
        return E_INVALIDARG;
    for (const Entry *entry = entries->begin; entry != entries->end; ++entry) {
        HRESULT hr = WriteKey(*entry);
        if (FAILED(hr))
            return hr;
    }
    return S_OK;
}

// Depth first: the table lists parents first, so walk it backwards.
HRESULT Registrar::RemoveEntries(UINT table) {
    const EntryTable *entries = FindTable(table);
    if (!entries)
        return E_INVALIDARG;
    // end points past the last entry, so the step back comes before the use. An empty table would
    // run no pass.
    for (const Entry *entry = entries->end; entry != entries->begin;) {
        HRESULT hr = RemoveKey(*--entry);
        if (FAILED(hr))
            return hr;
    }
    return S_OK;
}

namespace {

using RegisterForUserFn = HRESULT(WINAPI *)(ITypeLib *, OLECHAR *, OLECHAR *);
using UnregisterForUserFn = HRESULT(WINAPI *)(REFGUID, WORD, WORD, LCID, SYSKIND);

// Older systems lack the per-user functions; look them up when needed.
template <typename Fn> Fn OleAutomationFunction(const char *name) {
    // Adds no reference to the DLL, so there is nothing to free. When the DLL or the function is
    // absent the result is null, and the callers use the ordinary registration call.
    HMODULE oleaut = GetModuleHandleW(L"OLEAUT32.DLL");
    return oleaut ? GetProcAs<Fn>(oleaut, name) : nullptr;
}

} // namespace

// The library is a resource of the DLL, or else a .tlb file beside it.
HRESULT Registrar::LoadOwnTypeLibrary(std::wstring &path, ITypeLib **library) const {
    // path returns the file that was tried last, which on success is the one the library came
    // from; RegisterTypeLibrary records it. REGKIND_NONE loads without registering anything.
    path = m_modulePath;
    HRESULT hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, library);
    if (SUCCEEDED(hr))
        return hr;
    // Searching for separators too keeps a dot in a folder name from being cut: in C:\a.b\tool the
    // last hit is the backslash, so .tlb is just appended. C:\x\tarvello-ext.dll becomes
    // C:\x\tarvello-ext.tlb.
    std::wstring::size_type dot = path.find_last_of(L".\\/");
    if (dot != std::wstring::npos && path[dot] == L'.')
        path.erase(dot);
    path += L".tlb";
    return LoadTypeLibEx(path.c_str(), REGKIND_NONE, library);
}

HRESULT Registrar::RegisterTypeLibrary() {
    std::wstring path;
    ComPtr<ITypeLib> library;
    HRESULT hr = LoadOwnTypeLibrary(path, library.put());
    if (FAILED(hr))
        return hr;
    auto forUser =
        m_perUser ? OleAutomationFunction<RegisterForUserFn>("RegisterTypeLibForUser") : nullptr;
    if (forUser)
        return forUser(library.get(), path.data(), nullptr);
    return RegisterTypeLib(library.get(), path.data(), nullptr);
}

// The library is removed by the GUID, version, locale and system kind read from the library
// itself, so its file must still be loadable at this point.
HRESULT Registrar::UnregisterTypeLibrary() {
    std::wstring path;
    ComPtr<ITypeLib> library;
    HRESULT hr = LoadOwnTypeLibrary(path, library.put());
    if (FAILED(hr))
        return hr;
    TLIBATTR *attributes = nullptr;
    hr = library->GetLibAttr(&attributes);
    if (FAILED(hr))
        return hr;
    // Copied because the attributes belong to the library and may not be read after
    // ReleaseTLibAttr.
    const TLIBATTR attr = *attributes;
    library->ReleaseTLibAttr(attributes);
    auto forUser = m_perUser
                       ? OleAutomationFunction<UnregisterForUserFn>("UnRegisterTypeLibForUser")
                       : nullptr;
    if (forUser)
        return forUser(attr.guid, attr.wMajorVerNum, attr.wMinorVerNum, attr.lcid, attr.syskind);
    return UnRegisterTypeLib(attr.guid, attr.wMajorVerNum, attr.wMinorVerNum, attr.lcid,
                             attr.syskind);
}
