// Does what Explorer does when a user picks "Resize JPEG Image(s)" for files of a
// folder: creates the context-menu handler through its registration (CLSID), hands
// it the shell's data object of the selection, builds the menu and invokes the
// entry found by its text.
//   invokemenu.exe [--per-user] [--env NAME=VALUE]... <folder> <name>...
// Exit code 0 once the entry was invoked; the extension starts the tool and
// returns without waiting for it. The tool inherits this program's environment,
// as it would Explorer's; --env adds to it, since Wine passes no QT_* variable
// of Linux on to Windows programs.
// Windows' COM finds classes registered per user (HKCU\Software\Classes) before
// the machine's; Wine's reads the machine's alone. With --per-user a class that
// COM does not know is created from the server its per-user registration names,
// as Windows' COM would.
#include <windows.h>

#include <shlobj.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "raii.h"

namespace {

const CLSID kExtension = {
    0x43a91c48, 0xea1a, 0x45c5, {0xb7, 0xe6, 0x6d, 0xfd, 0xc6, 0x9c, 0x0b, 0x82}};
const wchar_t kUserServerKey[] =
    L"Software\\Classes\\CLSID\\{43A91C48-EA1A-45C5-B7E6-6DFDC69C0B82}\\InprocServer32";
const wchar_t kEntry[] = L"Resize JPEG Image(s)";
const UINT kFirstId = 1;

using UniqueItemId = UniqueResource<LPITEMIDLIST, NullHandleTraits<LPITEMIDLIST, CoTaskMemFree>>;

class ComApartment {
  public:
    ComApartment() : m_hr(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComApartment() {
        if (SUCCEEDED(m_hr))
            CoUninitialize();
    }
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;
    HRESULT result() const { return m_hr; }

  private:
    HRESULT m_hr;
};

int Fail(const char *step, HRESULT hr) {
    std::fprintf(stderr, "invokemenu: %s failed: 0x%08lx\n", step, static_cast<unsigned long>(hr));
    return 1;
}

using GetClassObjectFn = HRESULT(WINAPI *)(REFCLSID, REFIID, void **);

HRESULT CreateFromUserClasses(UniqueLibrary &server, REFIID iid, void **object) {
    wchar_t path[MAX_PATH] = {};
    DWORD size = sizeof(path);
    LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, kUserServerKey, nullptr, RRF_RT_REG_SZ,
                                  nullptr, path, &size);
    if (status != ERROR_SUCCESS)
        return HRESULT_FROM_WIN32(static_cast<unsigned long>(status));
    server.reset(LoadLibraryW(path));
    auto getClassObject =
        server ? GetProcAs<GetClassObjectFn>(server.get(), "DllGetClassObject") : nullptr;
    if (!getClassObject)
        return HRESULT_FROM_WIN32(GetLastError());
    ComPtr<IClassFactory> factory;
    HRESULT hr = getClassObject(kExtension, IID_IClassFactory, factory.putVoid());
    if (FAILED(hr))
        return hr;
    return factory->CreateInstance(nullptr, iid, object);
}

// The shell's data object for the named items of a folder, as Explorer gets it.
HRESULT SelectionOf(const std::wstring &folderPath, const std::vector<std::wstring> &names,
                    UniqueItemId &folderId, ComPtr<IDataObject> &data) {
    HRESULT hr = SHParseDisplayName(folderPath.c_str(), nullptr, folderId.put(), 0, nullptr);
    if (FAILED(hr))
        return hr;
    ComPtr<IShellFolder> folder;
    hr = SHBindToObject(nullptr, folderId.get(), nullptr, IID_IShellFolder, folder.putVoid());
    if (FAILED(hr))
        return hr;
    std::vector<UniqueItemId> items(names.size());
    std::vector<LPCITEMIDLIST> ids;
    for (size_t i = 0; i < names.size(); ++i) {
        hr = folder->ParseDisplayName(nullptr, nullptr, const_cast<LPWSTR>(names[i].c_str()),
                                      nullptr, items[i].put(), nullptr);
        if (FAILED(hr))
            return hr;
        ids.push_back(items[i].get());
    }
    return folder->GetUIObjectOf(nullptr, static_cast<UINT>(ids.size()), ids.data(),
                                 IID_IDataObject, nullptr, data.putVoid());
}

// The command id of the item with this text, in the menu or any of its submenus; 0 if none.
UINT FindItem(HMENU menu, const std::wstring &text) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t itemText[256] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = itemText;
        info.cch = 255;
        if (!GetMenuItemInfoW(menu, i, TRUE, &info))
            continue;
        if (text == itemText)
            return info.wID;
        if (UINT id = info.hSubMenu ? FindItem(info.hSubMenu, text) : 0)
            return id;
    }
    return 0;
}

int InvokeEntry(bool perUser, const std::wstring &folderPath,
                const std::vector<std::wstring> &names) {
    UniqueLibrary server; // outlives the objects it serves
    UniqueItemId folderId;
    ComPtr<IDataObject> data;
    HRESULT hr = SelectionOf(folderPath, names, folderId, data);
    if (FAILED(hr))
        return Fail("selecting the files", hr);
    ComPtr<IShellExtInit> init;
    hr = CoCreateInstance(kExtension, nullptr, CLSCTX_INPROC_SERVER, IID_IShellExtInit,
                          init.putVoid());
    if (hr == REGDB_E_CLASSNOTREG && perUser) {
        std::fprintf(stderr, "invokemenu: COM does not know the class: per-user registration\n");
        hr = CreateFromUserClasses(server, IID_IShellExtInit, init.putVoid());
    }
    if (FAILED(hr))
        return Fail("CoCreateInstance of the registered extension", hr);
    hr = init->Initialize(folderId.get(), data.get(), nullptr);
    if (FAILED(hr))
        return Fail("Initialize", hr);
    ComPtr<IContextMenu> menu;
    hr = init->QueryInterface(IID_IContextMenu, menu.putVoid());
    if (FAILED(hr))
        return Fail("QueryInterface(IContextMenu)", hr);
    UniqueMenu popup(CreatePopupMenu());
    hr = menu->QueryContextMenu(popup.get(), 0, kFirstId, 0x7fff, CMF_NORMAL);
    if (FAILED(hr))
        return Fail("QueryContextMenu", hr);
    const UINT id = FindItem(popup.get(), kEntry);
    if (!id)
        return Fail("finding \"Resize JPEG Image(s)\" in the menu", E_FAIL);
    CMINVOKECOMMANDINFO invoke{};
    invoke.cbSize = sizeof(invoke);
    invoke.lpVerb = MAKEINTRESOURCEA(id - kFirstId);
    invoke.nShow = SW_SHOWNORMAL;
    hr = menu->InvokeCommand(&invoke);
    if (FAILED(hr))
        return Fail("InvokeCommand", hr);
    return 0;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: invokemenu [--per-user] [--env NAME=VALUE]... <folder> <name>...\n");
    return 2;
}

} // namespace

int wmain(int argc, wchar_t **argv) {
    bool perUser = false;
    int first = 1;
    for (; first < argc && !std::wcsncmp(argv[first], L"--", 2); ++first) {
        const std::wstring option = argv[first];
        const std::wstring setting = first + 1 < argc ? argv[first + 1] : L"";
        const size_t equals = setting.find(L'=');
        if (option == L"--per-user") {
            perUser = true;
        } else if (option == L"--env" && equals != std::wstring::npos && equals > 0) {
            SetEnvironmentVariableW(setting.substr(0, equals).c_str(),
                                    setting.substr(equals + 1).c_str());
            ++first;
        } else {
            return Usage();
        }
    }
    if (argc < first + 2)
        return Usage();
    ComApartment apartment;
    if (FAILED(apartment.result()))
        return Fail("CoInitializeEx", apartment.result());
    return InvokeEntry(perUser, argv[first],
                       std::vector<std::wstring>(argv + first + 1, argv + argc));
}
