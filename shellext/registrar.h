// Writes and removes the registry entries of tarvello-ext and its type library.
#pragma once

#include <windows.h>

#include <oaidl.h>

#include <string>

// The two sets of entries the module registers, by the numbers it knows them under.
#define IDR_APPID_ENTRIES 101
#define IDR_CLASS_ENTRIES 102

// Switches the calling thread's locale for a scope and puts the old one back.
class ThreadLocaleSwitch {
  public:
    explicit ThreadLocaleSwitch(LCID locale) : m_saved(GetThreadLocale()) {
        SetThreadLocale(locale);
    }
    ~ThreadLocaleSwitch() { SetThreadLocale(m_saved); }
    ThreadLocaleSwitch(const ThreadLocaleSwitch &) = delete;
    ThreadLocaleSwitch &operator=(const ThreadLocaleSwitch &) = delete;

  private:
    LCID m_saved;
};

// Full path of the image, failing when it fills the whole MAX_PATH buffer.
HRESULT ModuleFilePath(HMODULE module, std::wstring &path);

class Registrar {
  public:
    struct KeyEntry; // one key of the entry tables, with its values

    // Per-user mode puts the class keys under HKEY_CURRENT_USER\Software\Classes.
    explicit Registrar(bool perUser);
    ~Registrar();
    // Finds the DLL's path and the class root; nothing is written when this fails.
    HRESULT Prepare();
    Registrar(const Registrar &) = delete;
    Registrar &operator=(const Registrar &) = delete;

    HRESULT WriteEntries(UINT table);
    HRESULT RemoveEntries(UINT table);
    HRESULT RegisterTypeLibrary();
    HRESULT UnregisterTypeLibrary();

  private:
    HKEY RootOf(const KeyEntry &entry) const;
    HRESULT WriteKey(const KeyEntry &entry);
    HRESULT RemoveKey(const KeyEntry &entry);
    const wchar_t *ValueData(const wchar_t *data) const;
    HRESULT LoadOwnTypeLibrary(std::wstring &path, ITypeLib **library) const;

    bool m_perUser;
    std::wstring m_modulePath;
    HKEY m_classRoot = nullptr;
    HKEY m_userClasses = nullptr; // opened for per-user mode, closed by us
};
