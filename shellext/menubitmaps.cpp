// Menu bitmaps for every Windows generation: check-mark bitmaps (2000), icons drawn
// on demand (XP) and 32-bit bitmaps with alpha from buffered painting (Vista on).
#include "tarvelloshellext.h"

#include "module.h"
#include "raii.h"

namespace {

// Loads icon resources and turns them into what a menu can show: a finished bitmap handed over
// with the entry, or a drawing made when the menu asks for it. AddMenuEntry gets the bitmaps from
// GetMenuCheckBitmap or GetMenuIconBitmap, while requests to measure and draw arrive in
// HandleMenuMsg2. Finished bitmaps are cached by icon id in m_iconBitmaps and belong to the object
// until ReleaseMenuResources deletes them. GetMenuIconBitmap needs the function pointers that
// LoadThemeLibrary fetches, and has FixBufferAlpha supply the alpha for icons that come without
// one.
HICON LoadIconImage(UINT iconId, int edge) {
    return static_cast<HICON>(LoadImageW(g_module.Instance(),
                                         MAKEINTRESOURCEW(static_cast<WORD>(iconId)), IMAGE_ICON,
                                         edge, edge, LR_DEFAULTCOLOR));
}

// Gives null where the library lacks the function, so the pointer has to be tested before it is
// called.
template <typename Fn> Fn EntryPoint(HMODULE library, const char *name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void *>(GetProcAddress(library, name)));
}

BITMAPINFOHEADER Header32(const SIZE &size) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    header.biWidth = size.cx;
    header.biHeight = size.cy; // bottom-up, like the paint buffer
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    return header;
}

// The icon stretched over a white bitmap of check-mark size.
HBITMAP DrawCheckBitmap(HICON icon) {
    const int cx = GetSystemMetrics(SM_CXMENUCHECK);
    const int cy = GetSystemMetrics(SM_CYMENUCHECK);
    const RECT rect{0, 0, cx, cy};
    WindowDC screen(GetDesktopWindow());
    if (!screen)
        return nullptr;
    UniqueMemoryDC memory(CreateCompatibleDC(screen.get()));
    // Made compatible with the screen, not with the memory DC: a new memory DC holds a monochrome
    // bitmap, and the icon would lose its colours.
    UniqueBitmap bitmap(memory ? CreateCompatibleBitmap(screen.get(), cx, cy) : nullptr);
    if (!bitmap)
        return nullptr;
    {
        SelectedObject selected(memory.get(), bitmap.get());
        if (!selected)
            return nullptr;
        SetBkColor(memory.get(), RGB(255, 255, 255));
        // With no text, ETO_OPAQUE just fills the rectangle with the background colour; the
        // transparent parts of the icon then show white instead of undefined pixels.
        ExtTextOutW(memory.get(), 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
        DrawIconEx(memory.get(), 0, 0, icon, cx, cy, 0, nullptr, DI_NORMAL);
    }
    return bitmap.release();
}

// Makes room for the 16-pixel icon that DrawEntryIcon draws: an entry of 50 by 12 becomes 52 by
// 16, while one 20 high keeps its height.
LRESULT MeasureEntry(MEASUREITEMSTRUCT *measure) {
    if (!measure)
        return 0;
    measure->itemWidth += 2;
    if (measure->itemHeight < 16)
        measure->itemHeight = 16;
    return TRUE;
}

// Draws the icon in the room that the menu leaves left of the text.
LRESULT DrawEntryIcon(const DRAWITEMSTRUCT &draw, UINT iconId) {
    if (!iconId)
        return 0;
    UniqueIcon icon(LoadIconImage(iconId, 16));
    if (!icon)
        return 0;
    // Centres the icon in the row: from 100 to 122 there are 6 pixels to spare, so it starts at
    // 103.
    const LONG top = draw.rcItem.top + (draw.rcItem.bottom - draw.rcItem.top - 16) / 2;
    DrawIconEx(draw.hDC, draw.rcItem.left - 16, top, icon.get(), 16, 16, 0, nullptr, DI_NORMAL);
    return TRUE;
}

} // namespace

// When the library cannot be loaded the pointers are not set here; GetMenuIconBitmap tests all
// three and gives no bitmap if one is null.
void CTarvelloShellExt::LoadThemeLibrary() {
    m_themeLib = LoadLibraryW(L"uxtheme.dll");
    if (!m_themeLib)
        return;
    m_pfnGetBufferedPaintBits =
        EntryPoint<GetBufferedPaintBitsFn>(m_themeLib, "GetBufferedPaintBits");
    m_pfnBeginBufferedPaint = EntryPoint<BeginBufferedPaintFn>(m_themeLib, "BeginBufferedPaint");
    m_pfnEndBufferedPaint = EntryPoint<EndBufferedPaintFn>(m_themeLib, "EndBufferedPaint");
}

// Explorer has let go of the menus by the time the object goes.
void CTarvelloShellExt::ReleaseMenuResources() {
    for (const auto &cached : m_iconBitmaps)
        DeleteObject(cached.second);
    m_iconBitmaps.clear();
    // The pointers lead into the theme library, so they are cleared before it is freed.
    m_pfnGetBufferedPaintBits = nullptr;
    m_pfnBeginBufferedPaint = nullptr;
    m_pfnEndBufferedPaint = nullptr;
    if (m_themeLib)
        FreeLibrary(m_themeLib);
    m_themeLib = nullptr;
}

IFACEMETHODIMP CTarvelloShellExt::HandleMenuMsg2(UINT uMsg, WPARAM, LPARAM lParam,
                                                 LRESULT *plResult) {
    LRESULT result = 0;
    if (uMsg == WM_MEASUREITEM) {
        result = MeasureEntry(reinterpret_cast<MEASUREITEMSTRUCT *>(lParam));
    } else if (uMsg == WM_DRAWITEM) {
        const auto *draw = reinterpret_cast<const DRAWITEMSTRUCT *>(lParam);
        // itemID is the absolute menu id, not the offset from the first one; AddMenuEntry stores
        // the kind under both, so the lookup works here too.
        const auto kind =
            draw && draw->CtlType == ODT_MENU ? m_kindById.find(draw->itemID) : m_kindById.end();
        if (kind != m_kindById.end())
            result = DrawEntryIcon(*draw, IconIdForKind(kind->second));
    }
    if (plResult)
        *plResult = result;
    // Other messages and unknown entries also end in S_OK, with a result of 0 to say that nothing
    // was handled.
    return S_OK;
}

HBITMAP CTarvelloShellExt::GetMenuCheckBitmap(UINT iconId) {
    if (const auto cached = m_iconBitmaps.find(iconId); cached != m_iconBitmaps.end())
        return cached->second;
    UniqueIcon icon(LoadIconImage(iconId, 12));
    HBITMAP bitmap = icon ? DrawCheckBitmap(icon.get()) : nullptr;
    // A failure is not cached, so the next call for this icon tries again.
    if (bitmap)
        m_iconBitmaps[iconId] = bitmap;
    return bitmap;
}

HBITMAP CTarvelloShellExt::GetMenuIconBitmap(UINT iconId) {
    if (const auto cached = m_iconBitmaps.find(iconId); cached != m_iconBitmaps.end())
        return cached->second;
    UniqueIcon icon(LoadIconImage(iconId, 16));
    if (!icon || !m_pfnGetBufferedPaintBits || !m_pfnBeginBufferedPaint || !m_pfnEndBufferedPaint)
        return nullptr;
    // The bitmap follows the system's small-icon size; where that is 24, DrawIconEx stretches the
    // 16-pixel icon to 24.
    const SIZE size{GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)};
    UniqueMemoryDC memory(CreateCompatibleDC(nullptr));
    HBITMAP bitmap = nullptr;
    if (!memory || FAILED(Create32BitBitmap(memory.get(), size, nullptr, &bitmap)))
        return nullptr;
    if (SelectedObject selected(memory.get(), bitmap); selected) {
        const RECT rect{0, 0, size.cx, size.cy};
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        // BPPF_ERASE starts the buffer fully transparent, and the blend function applies each
        // pixel's own alpha when the buffer is copied out.
        BP_PAINTPARAMS params{sizeof(params), BPPF_ERASE, nullptr, &blend};
        HDC bufferDC = nullptr;
        HPAINTBUFFER buffer =
            m_pfnBeginBufferedPaint(memory.get(), &rect, BPBF_DIB, &params, &bufferDC);
        if (buffer) {
            if (DrawIconEx(bufferDC, 0, 0, icon.get(), size.cx, size.cy, 0, nullptr, DI_NORMAL))
                FixBufferAlpha(buffer, memory.get(), icon.get(), size);
            // TRUE copies the buffer into the bitmap selected in the memory DC, so the alpha has
            // to be put right before this call.
            m_pfnEndBufferedPaint(buffer, TRUE);
        }
    }
    m_iconBitmaps[iconId] = bitmap;
    return bitmap;
}

HRESULT CTarvelloShellExt::Create32BitBitmap(HDC dc, const SIZE &size, void **bits,
                                             HBITMAP *bitmap) {
    if (!bitmap)
        return E_POINTER;
    *bitmap = nullptr;
    BITMAPINFO info{};
    info.bmiHeader = Header32(size);
    HDC target = dc ? dc : GetDC(nullptr);
    if (!target)
        return E_OUTOFMEMORY;
    *bitmap = CreateDIBSection(target, &info, DIB_RGB_COLORS, bits, nullptr, 0);
    // Only the screen DC borrowed here is given back; a DC passed in stays with the caller.
    if (!dc)
        ReleaseDC(nullptr, target);
    return *bitmap ? S_OK : E_OUTOFMEMORY;
}

// One pixel with a non-zero alpha is enough. rowLength counts pixels, not bytes, and may exceed
// the width: with a width of 16 and a rowLength of 20, row 2 starts at pixel 40.
bool CTarvelloShellExt::HasAlphaChannel(const RGBQUAD *pixels, const SIZE &size, int rowLength) {
    for (LONG y = 0; y < size.cy; ++y) {
        const RGBQUAD *row = pixels + static_cast<ptrdiff_t>(y) * rowLength;
        for (LONG x = 0; x < size.cx; ++x)
            if (row[x].rgbReserved)
                return true;
    }
    return false;
}

HRESULT CTarvelloShellExt::MaskToAlpha(HDC dc, RGBQUAD *pixels, HBITMAP mask, const SIZE &size,
                                       int rowLength) {
    BITMAPINFO info{};
    info.bmiHeader = Header32(size);
    HANDLE heap = GetProcessHeap();
    // Four bytes for each pixel, 1024 for 16 by 16. Rows of 32-bit pixels need no padding, so the
    // mask's rows lie size.cx apart, unlike those of the buffer.
    auto *maskPixels =
        static_cast<DWORD *>(HeapAlloc(heap, 0, static_cast<SIZE_T>(size.cx) * size.cy * 4));
    if (!maskPixels)
        return E_OUTOFMEMORY;
    HRESULT hr = E_UNEXPECTED;
    // GetDIBits returns the number of rows it copied; with any other number than the height the
    // pixels stay untouched and the call fails.
    if (GetDIBits(dc, mask, 0, size.cy, maskPixels, &info, DIB_RGB_COLORS) == size.cy) {
        for (LONG y = 0; y < size.cy; ++y) {
            RGBQUAD *row = pixels + static_cast<ptrdiff_t>(y) * rowLength;
            const DWORD *maskRow = maskPixels + static_cast<ptrdiff_t>(y) * size.cx;
            for (LONG x = 0; x < size.cx; ++x) {
                // A set mask bit arrives as white and means transparent, so the pixel is cleared,
                // colour included; a black one is part of the icon and becomes opaque.
                if (maskRow[x])
                    row[x] = RGBQUAD{};
                else
                    row[x].rgbReserved = 0xFF;
            }
        }
        hr = S_OK;
    }
    HeapFree(heap, 0, maskPixels);
    return hr;
}

HRESULT CTarvelloShellExt::FixBufferAlpha(HPAINTBUFFER buffer, HDC dc, HICON icon,
                                          const SIZE &size) {
    if (!m_pfnGetBufferedPaintBits)
        return E_UNEXPECTED;
    RGBQUAD *pixels = nullptr;
    int rowLength = 0;
    HRESULT hr = m_pfnGetBufferedPaintBits(buffer, &pixels, &rowLength);
    // An icon that brought its own alpha is left as drawn. If alpha is 0 throughout, blending
    // would make the icon invisible, so it is built from the mask.
    if (FAILED(hr) || HasAlphaChannel(pixels, size, rowLength))
        return hr;
    ICONINFO info{};
    if (!GetIconInfo(icon, &info))
        return S_OK;
    // GetIconInfo creates both bitmaps for the caller to delete; the colour one is held here just
    // for that.
    UniqueBitmap colour(info.hbmColor);
    UniqueBitmap mask(info.hbmMask);
    return mask ? MaskToAlpha(dc, pixels, mask.get(), size, rowLength) : S_OK;
}
