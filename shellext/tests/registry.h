// Reading back and wiping what the registration writes.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "raii.h"

// Looks up keys and string values after a registration, and deletes what one leaves behind. The
// readers turn a failure into false or an empty optional instead of failing the test. The wipe
// goes through the class trees under both the machine and the user root and ignores missing
// entries, so it can run before a test as well as after it.
#define TEST_CLSID L"{43A91C48-EA1A-45C5-B7E6-6DFDC69C0B82}"
#define TEST_APPID L"{67523DBA-B4C2-4A3D-B026-9B4186E30825}"
#define TEST_LIBID L"{3BE3F0B6-DF8D-4370-A787-55BA28CC8CAD}"
#define TEST_IID L"{361B6D6A-F96A-4CD0-B0BF-FB5E576E2748}"
#define APPROVED_KEY L"Software\\Microsoft\\Windows\\CurrentVersion\\Shell Extensions\\Approved"

inline bool KeyExists(HKEY root, const std::wstring &path) {
    UniqueKey key;
    return RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, key.put()) == ERROR_SUCCESS;
}

inline std::optional<std::wstring> ReadString(HKEY root, const std::wstring &path,
                                              const wchar_t *name) {
    wchar_t data[1024] = {};
    // One character is held back so that the zeroed buffer stays terminated: 2048 - 2 = 2046
    // bytes. A longer value makes the call fail and gives nullopt.
    DWORD size = sizeof(data) - sizeof(wchar_t);
    DWORD type = 0;
    if (RegGetValueW(root, path.c_str(), name, RRF_RT_ANY, &type, data, &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return std::nullopt;
    return std::wstring(data);
}

// The class roots of the two modes, opened (and created) for reading and writing.
inline UniqueKey OpenClasses(HKEY root) {
    UniqueKey key;
    RegCreateKeyExW(root, L"Software\\Classes", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.put(),
                    nullptr);
    return key;
}

// Removes every trace of a registration, whatever an earlier run left behind.
inline void WipeRegistration() {
    // Paths are relative to Software\Classes. The asterisk is the literal name of the key for all
    // files, not a wildcard.
    const wchar_t *trees[] = {
        L"tarvelloext.TarvelloShellExt.1",
        L"tarvelloext.TarvelloShellExt",
        L"CLSID\\" TEST_CLSID,
        L"AppID\\" TEST_APPID,
        L"AppID\\tarvello-ext.DLL",
        L"*\\shellex\\ContextMenuHandlers\\TarvelloShellExt",
        L"TypeLib\\" TEST_LIBID,
        L"Interface\\" TEST_IID,
    };
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        UniqueKey classes = OpenClasses(root);
        for (const wchar_t *tree : trees)
            RegDeleteTreeW(classes.get(), tree);
    }
    // The approved list is shared with other extensions, so just the value named by the class id
    // is deleted, not the key.
    UniqueKey approved;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, APPROVED_KEY, 0, KEY_SET_VALUE, approved.put()) ==
        ERROR_SUCCESS)
        RegDeleteValueW(approved.get(), TEST_CLSID);
}
