// Drives the Explorer extension as Explorer does: the handler from the DLL's class
// factory, initialised with the shell's own data object for a selection in one
// folder, its menu built, and one of its commands invoked by name.
#pragma once

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

#include <memory>
#include <string>
#include <vector>

#include "raii.h"

namespace contextmenu {

// COM for the calling thread, apartment-threaded as Explorer's threads are.
struct ComApartment {
    ComApartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~ComApartment() { CoUninitialize(); }
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;
};

struct PidlFree {
    void operator()(ITEMIDLIST *pidl) const { CoTaskMemFree(pidl); }
};
using UniquePidl = std::unique_ptr<ITEMIDLIST, PidlFree>;

// The shell's data object for the named items of folder, or an empty pointer.
inline ComPtr<IDataObject> shellSelection(const std::wstring &folder,
                                          const std::vector<std::wstring> &names) {
    ComPtr<IDataObject> data;
    ComPtr<IShellFolder> shellFolder;
    ITEMIDLIST *folderId = nullptr;
    if (FAILED(SHParseDisplayName(folder.c_str(), nullptr, &folderId, 0, nullptr)))
        return data;
    const UniquePidl folderOwner(folderId);
    if (FAILED(SHBindToObject(nullptr, folderId, nullptr, IID_IShellFolder, shellFolder.putVoid())))
        return data;
    std::vector<UniquePidl> owners;
    std::vector<PCUITEMID_CHILD> items;
    for (const std::wstring &name : names) {
        ITEMIDLIST *item = nullptr;
        if (FAILED(shellFolder->ParseDisplayName(nullptr, nullptr, const_cast<LPWSTR>(name.c_str()),
                                                 nullptr, &item, nullptr)))
            return data;
        owners.emplace_back(item);
        items.push_back(item);
    }
    shellFolder->GetUIObjectOf(nullptr, UINT(items.size()), items.data(), IID_IDataObject, nullptr,
                               data.putVoid());
    return data;
}

// Loads the extension, offers it the selection and invokes the menu command
// whose text is verb. S_OK once the command ran; the first failure otherwise.
inline HRESULT invokeCommand(const std::wstring &dll, const CLSID &clsid, IDataObject *selection,
                             const char *verb) {
    using GetClassObjectFn = HRESULT(STDAPICALLTYPE *)(REFCLSID, REFIID, void **);
    const UniqueLibrary library(LoadLibraryW(dll.c_str()));
    const auto getClassObject =
        library ? GetProcAs<GetClassObjectFn>(library.get(), "DllGetClassObject") : nullptr;
    if (!getClassObject)
        return HRESULT_FROM_WIN32(GetLastError());
    // Released before the library goes.
    ComPtr<IClassFactory> factory;
    ComPtr<IShellExtInit> init;
    ComPtr<IContextMenu> menu;
    HRESULT hr = getClassObject(clsid, IID_IClassFactory, factory.putVoid());
    if (SUCCEEDED(hr))
        hr = factory->CreateInstance(nullptr, IID_IShellExtInit, init.putVoid());
    if (SUCCEEDED(hr))
        hr = init->Initialize(nullptr, selection, nullptr);
    if (SUCCEEDED(hr))
        hr = init->QueryInterface(IID_IContextMenu, menu.putVoid());
    if (FAILED(hr))
        return hr;
    const UniqueMenu popup(CreatePopupMenu());
    // Ids in the range Explorer's folder view gives its extensions.
    hr = menu->QueryContextMenu(popup.get(), 0, 0x7000, 0x7FFF, CMF_NORMAL);
    if (FAILED(hr) || HRESULT_CODE(hr) == 0)
        return FAILED(hr) ? hr : E_FAIL;
    CMINVOKECOMMANDINFO invoke{};
    invoke.cbSize = sizeof(invoke);
    invoke.lpVerb = verb;
    invoke.nShow = SW_SHOWNORMAL;
    return menu->InvokeCommand(&invoke);
}

} // namespace contextmenu
