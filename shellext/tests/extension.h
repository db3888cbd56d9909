// Loads bin/tarvello-ext.dll, which the build puts beside the test programs, and
// reaches its exports the way a COM client does.
#pragma once

#include <windows.h>

#include <objbase.h>
#include <string>

#include "raii.h"

inline std::wstring TestProgramDir() {
    wchar_t buffer[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    std::wstring path(buffer, length);
    return path.substr(0, path.find_last_of(L"\\/"));
}

inline std::wstring ExtensionPath() {
    return TestProgramDir() + L"\\tarvello-ext.dll";
}

using CanUnloadNowFn = HRESULT(STDAPICALLTYPE *)();
using GetClassObjectFn = HRESULT(STDAPICALLTYPE *)(REFCLSID, REFIID, void **);
using ServerFn = HRESULT(STDAPICALLTYPE *)();
using InstallFn = HRESULT(STDAPICALLTYPE *)(BOOL, LPCWSTR);

// One load of the DLL; unloading it gives the next load a fresh module object.
struct LoadedExtension {
    explicit LoadedExtension(const std::wstring &path = ExtensionPath())
        : module(LoadLibraryW(path.c_str())) {
        if (!module)
            return;
        canUnloadNow = GetProcAs<CanUnloadNowFn>(module, "DllCanUnloadNow");
        getClassObject = GetProcAs<GetClassObjectFn>(module, "DllGetClassObject");
        registerServer = GetProcAs<ServerFn>(module, "DllRegisterServer");
        unregisterServer = GetProcAs<ServerFn>(module, "DllUnregisterServer");
        install = GetProcAs<InstallFn>(module, "DllInstall");
    }
    ~LoadedExtension() {
        if (module)
            FreeLibrary(module);
    }
    LoadedExtension(const LoadedExtension &) = delete;
    LoadedExtension &operator=(const LoadedExtension &) = delete;

    HMODULE module;
    CanUnloadNowFn canUnloadNow = nullptr;
    GetClassObjectFn getClassObject = nullptr;
    ServerFn registerServer = nullptr;
    ServerFn unregisterServer = nullptr;
    InstallFn install = nullptr;
};

// COM for the test's thread, apartment-threaded as Explorer's threads are.
struct ComApartment {
    ComApartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~ComApartment() { CoUninitialize(); }
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;
};
