// What the menu, launch and bitmap tests share: handler objects with a look at their
// members, selections made by the shell or by hand, registered tools, temporary
// folders and a readable form of a menu.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>
#include <shlobj.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "extension.h"
#include "handmadeselection.h"
#include "raii.h"
#include "tarvelloshellext.h"

// Fixtures here create a handler, feed it a selection and compare its state and menu with expected
// values. Tests derive from the fixture, which reaches private members by casting the interface
// pointer back to the class. Folders and registry records last as long as the objects that made
// them, so these must be in scope while the handler uses them. ShellSelection needs the files on
// disk already, because the shell looks up each name; DescribeMenu then turns the filled menu into
// one string to compare.
#define TOOLS_KEY L"Software\\Tarvello Software"

// Friend of the handler class: tests read its members through these accessors.
class TarvelloShellExtTest : public ::testing::Test {
  protected:
    // EXPECT is used since a gtest ASSERT cannot return from a function with a result; a failure
    // is recorded and the caller goes on with the pointer as the call left it.
    static ComPtr<IContextMenu3> NewHandler() {
        ComPtr<IContextMenu3> menu;
        EXPECT_EQ(S_OK,
                  CTarvelloShellExt::CreateInstance(nullptr, IID_IContextMenu3, menu.putVoid()));
        return menu;
    }
    // The cast is unchecked and adds no reference: pass pointers that came from NewHandler, and
    // keep them alive while the result is in use.
    static CTarvelloShellExt *Object(IContextMenu3 *menu) {
        return static_cast<CTarvelloShellExt *>(menu);
    }
    static HRESULT Initialize(IContextMenu3 *menu, IDataObject *data) {
        return Object(menu)->Initialize(nullptr, data, nullptr);
    }
    // Friendship is not inherited, and each TEST_F body is a class derived from the fixture, so
    // tests have to read private members through accessors in this class.
    static DWORD Selection(IContextMenu3 *menu) { return Object(menu)->m_selection; }
    static std::vector<std::wstring> Files(IContextMenu3 *menu) { return Object(menu)->m_files; }
    static WORD OsVersion(IContextMenu3 *menu) { return Object(menu)->m_osVersion; }
    static HMODULE ThemeLibrary(IContextMenu3 *menu) { return Object(menu)->m_themeLib; }
    static bool HasPaintEntryPoints(IContextMenu3 *menu) {
        const CTarvelloShellExt *object = Object(menu);
        return object->m_pfnGetBufferedPaintBits && object->m_pfnBeginBufferedPaint &&
               object->m_pfnEndBufferedPaint;
    }
    static BeginBufferedPaintFn BeginPaint(IContextMenu3 *menu) {
        return Object(menu)->m_pfnBeginBufferedPaint;
    }
    static EndBufferedPaintFn EndPaint(IContextMenu3 *menu) {
        return Object(menu)->m_pfnEndBufferedPaint;
    }
    static size_t CachedBitmaps(IContextMenu3 *menu) { return Object(menu)->m_iconBitmaps.size(); }
    static size_t RecordedIds(IContextMenu3 *menu) { return Object(menu)->m_kindById.size(); }

    // Members of a base class are built before those of a derived fixture and destroyed after
    // them, so this one outlasts the COM pointers that derived fixtures hold.
    ComApartment apartment;
};

// A folder under the temporary directory with empty files, removed afterwards.
class TempFolder {
  public:
    explicit TempFolder(const std::vector<std::wstring> &names = {}) {
        wchar_t base[MAX_PATH];
        GetTempPathW(MAX_PATH, base);
        // The process id keeps parallel test programs apart and the counter keeps folders of one
        // process apart: process 1234 gets tarvello-test-1234-0, then tarvello-test-1234-1.
        m_path = std::filesystem::path(base) /
                 (L"tarvello-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                  std::to_wstring(s_count++));
        std::filesystem::create_directories(m_path);
        for (const std::wstring &name : names)
            Touch(name);
    }
    // The overload with an error code does not report a failed removal by throwing, which in a
    // destructor would end the program.
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    std::wstring Path() const { return m_path.wstring(); }
    std::wstring PathOf(const std::wstring &name) const { return (m_path / name).wstring(); }
    // An existing file is cut to the new content. The stream is a temporary, so the file is
    // written and closed before the path is returned.
    std::wstring Touch(const std::wstring &name, const std::string &content = {}) const {
        std::ofstream(m_path / name, std::ios::binary) << content;
        return PathOf(name);
    }

  private:
    std::filesystem::path m_path;
    static inline int s_count = 0;
};

// The selection as Explorer hands it over: the shell's own data object for items of a folder.
inline ComPtr<IDataObject> ShellSelection(const std::wstring &folderPath,
                                          const std::vector<std::wstring> &names) {
    ComPtr<IShellFolder> desktop, folder;
    ComPtr<IDataObject> data;
    PIDLIST_RELATIVE folderId = nullptr;
    // The shell finds the folder from the desktop by its full path; if that or the binding below
    // fails, the caller gets an empty pointer.
    if (FAILED(SHGetDesktopFolder(desktop.put())) ||
        FAILED(desktop->ParseDisplayName(nullptr, nullptr, const_cast<LPWSTR>(folderPath.c_str()),
                                         nullptr, &folderId, nullptr)))
        return data;
    HRESULT hr = desktop->BindToObject(folderId, nullptr, IID_IShellFolder, folder.putVoid());
    CoTaskMemFree(folderId);
    if (FAILED(hr))
        return data;
    // Item ids are relative to the folder, so the folder itself parses the bare names, and
    // GetUIObjectOf is called on that same folder.
    std::vector<PCUITEMID_CHILD> items;
    for (const std::wstring &name : names) {
        PIDLIST_RELATIVE item = nullptr;
        // A name that the shell cannot find is skipped here and shows up as a count mismatch
        // below.
        if (SUCCEEDED(folder->ParseDisplayName(nullptr, nullptr, const_cast<LPWSTR>(name.c_str()),
                                               nullptr, &item, nullptr)))
            items.push_back(item);
    }
    EXPECT_EQ(items.size(), names.size()) << "the shell did not find every item";
    folder->GetUIObjectOf(nullptr, static_cast<UINT>(items.size()), items.data(), IID_IDataObject,
                          nullptr, data.putVoid());
    // The ids are still ours after the call. CoTaskMemFree takes a pointer to non-const, hence the
    // cast.
    for (PCUITEMID_CHILD item : items)
        CoTaskMemFree(const_cast<ITEMID_CHILD *>(item));
    return data;
}

// A tool's installation record under HKEY_CURRENT_USER, removed afterwards.
class RegisteredTool {
  public:
    RegisteredTool(const wchar_t *name, const std::wstring &path) : m_name(name) {
        // REG_SZ data is measured in bytes with its terminating null: a path of 10 characters
        // gives (10 + 1) * 2 = 22.
        Write(path.c_str(), static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t)));
    }
    // Stores exactly the given bytes, still typed REG_SZ, so a test can write a string without its
    // null or with an odd length.
    RegisteredTool(const wchar_t *name, const void *data, DWORD bytes) : m_name(name) {
        Write(data, bytes);
    }
    ~RegisteredTool() { Remove(m_name); }
    RegisteredTool(const RegisteredTool &) = delete;
    RegisteredTool &operator=(const RegisteredTool &) = delete;

    // Deletes the whole key, whoever wrote it. The result is ignored, so a missing key is fine and
    // tests can call this to start without the tool.
    static void Remove(const std::wstring &name) {
        RegDeleteTreeW(HKEY_CURRENT_USER, (TOOLS_KEY L"\\" + name).c_str());
    }

  private:
    void Write(const void *data, DWORD bytes) {
        UniqueKey key;
        // A failed ASSERT leaves this function but not the constructor that called it; the object
        // still exists and its destructor still removes the key.
        ASSERT_EQ(ERROR_SUCCESS,
                  RegCreateKeyExW(HKEY_CURRENT_USER, (TOOLS_KEY L"\\" + m_name).c_str(), 0, nullptr,
                                  0, KEY_SET_VALUE, nullptr, key.put(), nullptr));
        ASSERT_EQ(ERROR_SUCCESS, RegSetValueExW(key.get(), L"path", 0, REG_SZ,
                                                static_cast<const BYTE *>(data), bytes));
    }

    std::wstring m_name;
};

// The handles are borrowed from the menu that was read; nothing here frees them.
struct MenuItem {
    UINT type = 0;
    UINT id = 0;
    std::wstring text;
    HMENU subMenu = nullptr;
    HBITMAP bitmap = nullptr;
    HBITMAP checked = nullptr;
    HBITMAP unchecked = nullptr;
};

inline std::vector<MenuItem> MenuItems(HMENU menu) {
    std::vector<MenuItem> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[256] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        // Type, text and bitmap are requested by separate flags, because the older MIIM_TYPE
        // cannot be combined with MIIM_BITMAP.
        info.fMask =
            MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU | MIIM_BITMAP | MIIM_CHECKMARKS;
        info.dwTypeData = text;
        // One less than the zeroed buffer holds, so the last element stays null.
        info.cch = 255;
        GetMenuItemInfoW(menu, i, TRUE, &info);
        // The values are matched to the fields of MenuItem by position, so both orders must change
        // together.
        items.push_back({info.fType, info.wID, text, info.hSubMenu, info.hbmpItem, info.hbmpChecked,
                         info.hbmpUnchecked});
    }
    return items;
}

// One line for a whole menu: "-" a separator, "text@id", a submenu in braces,
// "+bmp" an item bitmap, "+cb" an item drawn on demand.
inline std::wstring DescribeMenu(HMENU menu) {
    std::wstring out;
    for (const MenuItem &item : MenuItems(menu)) {
        if (!out.empty())
            out += L'|';
        // A separator adds just its dash; its id and bitmap are not shown.
        if (item.type & MFT_SEPARATOR) {
            out += L'-';
            continue;
        }
        out += item.text + L'@' + std::to_wstring(item.id);
        // HBMMENU_CALLBACK is itself a non-null handle value, so it has to be tested before the
        // plain check for a bitmap.
        if (item.bitmap == HBMMENU_CALLBACK)
            out += L"+cb";
        else if (item.bitmap)
            out += L"+bmp";
        if (item.subMenu)
            out += L'{' + DescribeMenu(item.subMenu) + L'}';
    }
    return out;
}

// A menu as Explorer starts it, with two items of its own around our place.
inline UniqueMenu ExplorerMenu() {
    // Inserting at position 1 lands between the two items.
    UniqueMenu menu(CreatePopupMenu());
    AppendMenuW(menu.get(), MF_STRING, 1, L"Open");
    AppendMenuW(menu.get(), MF_STRING, 2, L"Properties");
    return menu;
}

inline std::string Narrow(const std::wstring &text) {
    // UTF-8 needs at most three bytes for a UTF-16 unit, so four are ample. The extra byte keeps
    // the size above zero, which would make the call only report the length it needs; empty text
    // converts to nothing and gives an empty string.
    std::string out(text.size() * 4 + 1, '\0');
    int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(),
                                static_cast<int>(out.size()), nullptr, nullptr);
    out.resize(n > 0 ? n : 0);
    return out;
}
