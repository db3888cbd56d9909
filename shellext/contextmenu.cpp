// Selection, tool entry table and menu building.
#include "tarvelloshellext.h"

#include "module.h"
#include "resource.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <algorithm>

// Rows of submenu items come before the submenu row: it is added only once it has items.
const ToolEntry g_toolEntries[] = {
    {TE_RESIZE_JPEG, 0x20, 0, IDS_RESIZE_JPEG, IDS_RESIZE_JPEG_HELP, {{SEL_JPEG, 0}}},
    {TE_RESIZE_PNG, 0x40, 0, IDS_RESIZE_PNG, IDS_RESIZE_PNG_HELP, {{SEL_PNG, 0}}},
    {TE_RESIZE_IMAGE, 0x80, 0, IDS_RESIZE_IMAGE, IDS_RESIZE_IMAGE_HELP, {{SEL_IMAGE, 0}}},
    {TE_SUBMENU, 0x01, IDI_TOOLS, IDS_TOOLS_MENU, IDS_TOOLS_MENU_HELP, {}},
    {TE_DOWNLOAD, 0x02, IDI_DOWNLOAD, IDS_DOWNLOAD, IDS_DOWNLOAD_HELP, {}},
    {TE_SETTINGS, 0x04, IDI_SETTINGS, IDS_SETTINGS, IDS_SETTINGS_HELP, {}},
    {TE_HELP, 0x08, IDI_HELP, IDS_HELP, IDS_HELP_HELP, {}},
    {TE_ABOUT, 0x10, IDI_ABOUT, IDS_ABOUT, IDS_ABOUT_HELP, {}},
    {TE_END, 0, 0, 0, 0, {}},
};

namespace {

const wchar_t kJpegTool[] = L"Pexura";
const wchar_t kPngTool[] = L"Lintavo";

// Every look at the table goes through here: rows up to the end row, in order,
// until visit returns false.
template <typename Visit> void WalkToolEntries(Visit visit) {
    for (const ToolEntry *entry = g_toolEntries; entry->kind != TE_END; ++entry)
        if (!visit(*entry))
            return;
}

const ToolEntry *FirstEntryOfKind(DWORD kind) {
    const ToolEntry *found = nullptr;
    WalkToolEntries([&](const ToolEntry &entry) {
        if (entry.kind == kind)
            found = &entry;
        return found == nullptr;
    });
    return found;
}

bool IsShown(const ToolEntry &entry, DWORD selection) {
    if (entry.entryBit & 1)
        return true;
    for (const ToolCondition &condition : entry.conditions) {
        if ((condition.required || condition.excluded) &&
            (selection & condition.required) == condition.required &&
            !(selection & condition.excluded))
            return true;
    }
    return false;
}

// Explorer asks with these flags for menus that are not ours to fill.
bool WantsEntries(UINT uFlags) {
    if (uFlags & CMF_DEFAULTONLY)
        return false;
    return !(uFlags & 0xF) || (uFlags & (CMF_VERBSONLY | CMF_EXPLORE));
}

std::wstring LoadText(UINT id) {
    wchar_t buffer[256] = {};
    LoadStringW(g_module.Instance(), id, buffer, 255);
    return buffer;
}

// Whether a tool is installed, asked once per selection and only when a path of
// its kind turns up: a registry lookup and a file test per selected file would
// hold Explorer's thread up for a large selection.
class InstalledOnce {
  public:
    InstalledOnce(const CTarvelloShellExt &ext, const wchar_t *tool) : m_ext(ext), m_tool(tool) {}
    bool operator()() {
        if (!m_asked)
            m_installed = m_ext.IsToolInstalled(m_tool);
        m_asked = true;
        return m_installed;
    }

  private:
    const CTarvelloShellExt &m_ext;
    const wchar_t *m_tool;
    bool m_asked = false;
    bool m_installed = false;
};

// Lowers the extension in place and tells which installed tool takes the path.
DWORD PictureFlag(wchar_t *path, InstalledOnce &jpegTool, InstalledOnce &pngTool) {
    wchar_t *extension = PathFindExtensionW(path);
    if (*extension == L'.')
        ++extension;
    CharLowerBuffW(extension, lstrlenW(extension));
    if ((!StrCmpW(extension, L"jpeg") || !StrCmpW(extension, L"jpg")) && jpegTool())
        return SEL_JPEG;
    if (!StrCmpW(extension, L"png") && pngTool())
        return SEL_PNG;
    return 0;
}

// One pass of QueryContextMenu over the table: where the next entry goes and with which id.
struct MenuBuilder {
    CTarvelloShellExt &ext;
    HMENU menu;
    HMENU subMenu;
    UINT idCmdFirst;
    UINT idCmdLast;
    UINT uFlags;
    DWORD selection;
    UINT nextId;
    UINT topPosition;
    UINT subPosition = 0;
    bool separatorRequested = false;
    bool subMenuHasItems = false;
    bool subMenuAttached = false;

    bool Fits(bool topLevel, bool withSeparator) const;
    void AddRow(const ToolEntry &entry);
};

// No id beyond idCmdLast: a submenu item leaves room for the submenu row that
// follows it, and a separator before an entry takes an id of its own.
bool MenuBuilder::Fits(bool topLevel, bool withSeparator) const {
    const UINT needed = (topLevel ? 0 : 1) + (withSeparator ? 1 : 0);
    return nextId <= idCmdLast && idCmdLast - nextId >= needed;
}

void MenuBuilder::AddRow(const ToolEntry &entry) {
    if (entry.kind == TE_SEPARATOR) {
        separatorRequested = true;
        return;
    }
    const bool topLevel = entry.entryBit & 1;
    const bool separator = separatorRequested && subMenuHasItems;
    if (!IsShown(entry, selection) || !Fits(topLevel, separator) ||
        (entry.kind == TE_SUBMENU && GetMenuItemCount(subMenu) <= 0))
        return;
    if (separator) {
        InsertMenuW(subMenu, subPosition++, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
        ++nextId;
        separatorRequested = subMenuHasItems = false;
    }
    const bool isSubMenu = entry.kind == TE_SUBMENU;
    UINT &position = topLevel ? topPosition : subPosition;
    HRESULT hr =
        ext.AddMenuEntry(topLevel ? menu : subMenu, isSubMenu ? subMenu : nullptr, position++,
                         nextId++, entry.textId, entry.iconId, idCmdFirst, entry.kind, uFlags);
    if (!topLevel)
        subMenuHasItems = true;
    if (isSubMenu && SUCCEEDED(hr))
        subMenuAttached = true;
}

// Windows before XP: a plain string item, or the popup item without an id of its own.
BOOL InsertPlainEntry(HMENU menu, HMENU popup, UINT position, UINT id, const std::wstring &text) {
    if (popup)
        return InsertMenuW(menu, position, MF_BYPOSITION | MF_POPUP,
                           reinterpret_cast<UINT_PTR>(popup), text.c_str());
    return InsertMenuW(menu, position, MF_BYPOSITION | MF_STRING, id, text.c_str());
}

BOOL InsertItemEntry(HMENU menu, HMENU popup, UINT position, UINT id, std::wstring &text,
                     HBITMAP bitmap) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_BITMAP | MIIM_STRING | MIIM_ID | (popup ? MIIM_SUBMENU : 0);
    info.fType = MFT_STRING;
    info.wID = id;
    info.hSubMenu = popup;
    info.dwTypeData = text.data();
    info.hbmpItem = bitmap;
    return InsertMenuItemW(menu, position, TRUE, &info);
}

// text in codePage, sized by asking first; what the code page cannot hold
// becomes defaultChar where one is given.
std::string FromWide(UINT codePage, const std::wstring &text, const char *defaultChar) {
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int count =
        WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, defaultChar, nullptr);
    std::string buffer(count > 0 ? count : 0, '\0');
    WideCharToMultiByte(codePage, 0, text.data(), length, buffer.data(), count, defaultChar,
                        nullptr);
    return buffer;
}

} // namespace

std::string ToAnsi(const std::wstring &text) {
    // With UTF-8 as the ANSI code page every character fits, and Windows refuses
    // the call outright when a default character is given.
    return FromWide(CP_ACP, text, GetACP() == CP_UTF8 ? nullptr : ".");
}

bool FitsAnsi(const std::wstring &text) {
    if (text.empty() || GetACP() == CP_UTF8)
        return true;
    BOOL usedDefault = FALSE;
    // Best-fit mapping would turn an "ā" into an "a" without a word.
    const int count =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(),
                            static_cast<int>(text.size()), nullptr, 0, nullptr, &usedDefault);
    return count > 0 && !usedDefault;
}

std::string ToUtf8(const std::wstring &text) {
    return FromWide(CP_UTF8, text, nullptr);
}

std::wstring ToWide(const std::string &text) {
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    std::wstring buffer(2 * text.size() + 2, L'\0');
    int count = MultiByteToWideChar(CP_ACP, 0, text.data(), length, buffer.data(), 2 * length - 1);
    buffer.resize(count > 0 ? count : 0);
    return buffer;
}

IFACEMETHODIMP CTarvelloShellExt::Initialize(PCIDLIST_ABSOLUTE, IDataObject *pdtobj, HKEY) {
    m_files.clear();
    m_selection = 0;
    if (!pdtobj)
        return E_INVALIDARG;
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (FAILED(pdtobj->GetData(&format, &medium)))
        return E_INVALIDARG;
    auto drop =
        medium.tymed == TYMED_HGLOBAL ? static_cast<HDROP>(GlobalLock(medium.hGlobal)) : nullptr;
    UINT count = drop ? DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) : 0;
    InstalledOnce jpegTool{*this, kJpegTool}, pngTool{*this, kPngTool};
    for (UINT i = 0; i < count; ++i) {
        // Asked for its length first: a path may be longer than MAX_PATH.
        std::wstring path(DragQueryFileW(drop, i, nullptr, 0), L'\0');
        if (path.empty() ||
            DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size() + 1)) == 0)
            continue;
        m_selection |= PictureFlag(path.data(), jpegTool, pngTool);
        m_files.push_back(path);
    }
    if (m_files.size() == 1)
        m_selection |= SEL_SINGLE;
    if (drop)
        GlobalUnlock(medium.hGlobal);
    ReleaseStgMedium(&medium);
    // Wine counts one nameless item in an empty drop list: nothing taken is an empty list.
    return m_files.empty() ? E_INVALIDARG : S_OK;
}

IFACEMETHODIMP CTarvelloShellExt::QueryContextMenu(HMENU hmenu, UINT indexMenu, UINT idCmdFirst,
                                                   UINT idCmdLast, UINT uFlags) {
    if (!WantsEntries(uFlags) || m_files.empty())
        return MAKE_HRESULT(SEVERITY_SUCCESS, FACILITY_NULL, 0);
    HMENU subMenu = CreateMenu();
    InsertMenuW(hmenu, indexMenu, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    // Ids start at idCmdFirst + 1, not idCmdFirst: callers and the verb table rely on
    // offset 1 for the first entry, and the returned count includes the unused one.
    MenuBuilder builder{*this,  hmenu,       subMenu,        idCmdFirst,   idCmdLast,
                        uFlags, m_selection, idCmdFirst + 1, indexMenu + 1};
    WalkToolEntries([&](const ToolEntry &entry) {
        builder.AddRow(entry);
        return true;
    });
    InsertMenuW(hmenu, builder.topPosition, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    // A submenu that no menu owns would never be destroyed with it.
    if (subMenu && !builder.subMenuAttached)
        DestroyMenu(subMenu);
    // The count claims one id more than were handed out, but none beyond idCmdLast.
    const UINT claimed = std::min(builder.nextId - idCmdFirst, idCmdLast - idCmdFirst) + 1;
    return MAKE_HRESULT(SEVERITY_SUCCESS, FACILITY_NULL, claimed);
}

HRESULT CTarvelloShellExt::AddMenuEntry(HMENU hMenu, HMENU hSubMenu, UINT position, UINT id,
                                        UINT textId, UINT iconId, UINT idCmdFirst, DWORD kind,
                                        UINT uFlags) {
    std::wstring text = LoadText(textId);
    HMENU popup = kind == TE_SUBMENU ? hSubMenu : nullptr;
    BOOL inserted = FALSE;
    if (m_osVersion < 0x0500 || (m_osVersion == 0x0500 && uFlags == 0)) {
        inserted = InsertPlainEntry(hMenu, popup, position, id, text);
        if (m_osVersion == 0x0500) {
            HBITMAP check = GetMenuCheckBitmap(iconId);
            SetMenuItemBitmaps(hMenu, position, MF_BYPOSITION, check, check);
        }
    } else {
        HBITMAP bitmap = nullptr;
        if (iconId)
            bitmap = m_osVersion >= 0x0600 ? GetMenuIconBitmap(iconId) : HBMMENU_CALLBACK;
        inserted = InsertItemEntry(hMenu, popup, position, id, text, bitmap);
    }
    // Explorer names an entry by its offset; with a small first id an absolute id is
    // another entry's offset, so the verb leads to the offset.
    m_idByText[text] = id - idCmdFirst;
    m_textById[id - idCmdFirst] = m_textById[id] = text;
    m_kindById[id - idCmdFirst] = m_kindById[id] = kind;
    return inserted ? S_OK : HRESULT_FROM_WIN32(GetLastError());
}

IFACEMETHODIMP CTarvelloShellExt::GetCommandString(UINT_PTR idCmd, UINT uType, UINT *,
                                                   CHAR *pszName, UINT cchMax) {
    const auto kind =
        idCmd <= MAXDWORD ? m_kindById.find(static_cast<DWORD>(idCmd)) : m_kindById.end();
    if (kind == m_kindById.end())
        return E_INVALIDARG;
    const ToolEntry *entry = FirstEntryOfKind(kind->second);
    const std::wstring help = LoadText(entry ? entry->helpId : IDS_MENU_HELP);
    const auto verb = m_textById.find(static_cast<DWORD>(idCmd));
    const bool hasVerb = verb != m_textById.end();
    auto *wideName = reinterpret_cast<LPWSTR>(pszName);
    switch (uType) {
    case GCS_VERBA:
        if (!hasVerb)
            return E_INVALIDARG;
        lstrcpynA(pszName, ToAnsi(verb->second).c_str(), cchMax);
        return S_OK;
    case GCS_HELPTEXTA:
        lstrcpynA(pszName, ToAnsi(help).c_str(), cchMax);
        return S_OK;
    case GCS_VERBW:
        if (!hasVerb)
            return E_INVALIDARG;
        lstrcpynW(wideName, verb->second.c_str(), cchMax);
        return S_OK;
    case GCS_HELPTEXTW:
        lstrcpynW(wideName, help.c_str(), cchMax);
        return S_OK;
    default:
        return E_INVALIDARG;
    }
}

IFACEMETHODIMP CTarvelloShellExt::HandleMenuMsg(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    return HandleMenuMsg2(uMsg, wParam, lParam, &result);
}

DWORD CTarvelloShellExt::IconIdForKind(DWORD kind) {
    const ToolEntry *entry = FirstEntryOfKind(kind);
    return entry ? entry->iconId : 0;
}
