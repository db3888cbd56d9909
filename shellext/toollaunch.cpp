// Tool lookup in the registry and the start of a chosen tool (placeholder until it lands).
#include "tarvelloshellext.h"

bool CTarvelloShellExt::IsToolInstalled(const wchar_t *) const {
    return false;
}

std::wstring CTarvelloShellExt::GetToolPath(const wchar_t *) const {
    return {};
}

IFACEMETHODIMP CTarvelloShellExt::InvokeCommand(CMINVOKECOMMANDINFO *) {
    return E_NOTIMPL;
}

void CTarvelloShellExt::BuildToolArguments(std::wstring &) {}

bool CTarvelloShellExt::CreateListFile() {
    return false;
}

void CTarvelloShellExt::WriteListLine(const std::wstring &) {}

void CTarvelloShellExt::CloseListFile() {}
