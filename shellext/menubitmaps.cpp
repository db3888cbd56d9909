// Menu bitmaps for every Windows generation (placeholder until they land).
#include "tarvelloshellext.h"

IFACEMETHODIMP CTarvelloShellExt::HandleMenuMsg2(UINT, WPARAM, LPARAM, LRESULT *plResult) {
    if (plResult)
        *plResult = 0;
    return E_NOTIMPL;
}

HBITMAP CTarvelloShellExt::GetMenuCheckBitmap(UINT) {
    return nullptr;
}

HBITMAP CTarvelloShellExt::GetMenuIconBitmap(UINT) {
    return nullptr;
}

HRESULT CTarvelloShellExt::Create32BitBitmap(HDC, const SIZE &, void **bits, HBITMAP *bitmap) {
    if (bits)
        *bits = nullptr;
    if (bitmap)
        *bitmap = nullptr;
    return E_NOTIMPL;
}

bool CTarvelloShellExt::HasAlphaChannel(const RGBQUAD *, const SIZE &, int) {
    return false;
}

HRESULT CTarvelloShellExt::MaskToAlpha(HDC, RGBQUAD *, HBITMAP, const SIZE &, int) {
    return E_NOTIMPL;
}

HRESULT CTarvelloShellExt::FixBufferAlpha(HPAINTBUFFER, HDC, HICON, const SIZE &) {
    return E_NOTIMPL;
}

void CTarvelloShellExt::LoadThemeLibrary() {}

void CTarvelloShellExt::ReleaseMenuResources() {}
