// Selection, tool entry table and menu building (placeholder until the menu lands).
#include "tarvelloshellext.h"

#include "resource.h"

const ToolEntry g_toolEntries[] = {
    {TE_END, 0, 0, 0, 0, {}},
};

std::string ToAnsi(const std::wstring &) {
    return {};
}

std::wstring ToWide(const std::string &) {
    return {};
}

IFACEMETHODIMP CTarvelloShellExt::Initialize(PCIDLIST_ABSOLUTE, IDataObject *, HKEY) {
    return E_NOTIMPL;
}

IFACEMETHODIMP CTarvelloShellExt::QueryContextMenu(HMENU, UINT, UINT, UINT, UINT) {
    return E_NOTIMPL;
}

IFACEMETHODIMP CTarvelloShellExt::GetCommandString(UINT_PTR, UINT, UINT *, CHAR *, UINT) {
    return E_NOTIMPL;
}

IFACEMETHODIMP CTarvelloShellExt::HandleMenuMsg(UINT, WPARAM, LPARAM) {
    return E_NOTIMPL;
}

HRESULT CTarvelloShellExt::AddMenuEntry(HMENU, HMENU, UINT, UINT, UINT, UINT, UINT, DWORD, UINT) {
    return E_NOTIMPL;
}

DWORD CTarvelloShellExt::IconIdForKind(DWORD) {
    return 0;
}
