// A data object of our own, as a program other than Explorer may hand the
// extension: a drop list of any paths (longer than MAX_PATH too), or none at all.
#pragma once

#include <windows.h>

#include <shlobj.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "raii.h"

class HandMadeSelection final : public IDataObject {
  public:
    static ComPtr<IDataObject> Make(std::vector<std::wstring> paths, bool offersDrop = true) {
        ComPtr<IDataObject> data;
        *data.put() = new HandMadeSelection(std::move(paths), offersDrop);
        return data;
    }

    IFACEMETHODIMP QueryInterface(REFIID riid, void **ppv) override {
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IDataObject)) {
            *ppv = nullptr;
            return E_NOINTERFACE;
        }
        *ppv = static_cast<IDataObject *>(this);
        AddRef();
        return S_OK;
    }
    IFACEMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    IFACEMETHODIMP_(ULONG) Release() override {
        ULONG refs = --m_refs;
        if (!refs)
            delete this;
        return refs;
    }
    IFACEMETHODIMP GetData(FORMATETC *format, STGMEDIUM *medium) override {
        if (!m_offersDrop || format->cfFormat != CF_HDROP || !(format->tymed & TYMED_HGLOBAL))
            return DV_E_FORMATETC;
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = DropList();
        medium->pUnkForRelease = nullptr;
        return medium->hGlobal ? S_OK : E_OUTOFMEMORY;
    }
    IFACEMETHODIMP GetDataHere(FORMATETC *, STGMEDIUM *) override { return E_NOTIMPL; }
    IFACEMETHODIMP QueryGetData(FORMATETC *) override { return E_NOTIMPL; }
    IFACEMETHODIMP GetCanonicalFormatEtc(FORMATETC *, FORMATETC *) override { return E_NOTIMPL; }
    IFACEMETHODIMP SetData(FORMATETC *, STGMEDIUM *, BOOL) override { return E_NOTIMPL; }
    IFACEMETHODIMP EnumFormatEtc(DWORD, IEnumFORMATETC **) override { return E_NOTIMPL; }
    IFACEMETHODIMP DAdvise(FORMATETC *, DWORD, IAdviseSink *, DWORD *) override {
        return E_NOTIMPL;
    }
    IFACEMETHODIMP DUnadvise(DWORD) override { return E_NOTIMPL; }
    IFACEMETHODIMP EnumDAdvise(IEnumSTATDATA **) override { return E_NOTIMPL; }

  private:
    HandMadeSelection(std::vector<std::wstring> paths, bool offersDrop)
        : m_paths(std::move(paths)), m_offersDrop(offersDrop) {}
    ~HandMadeSelection() = default;

    // DROPFILES, then the paths one after another, each ended by a null, then one more
    // null; a spare one, since Wine's DragQueryFileW reads one past an empty list.
    HGLOBAL DropList() const {
        std::wstring names;
        for (const std::wstring &path : m_paths)
            names += path + L'\0';
        names += std::wstring(2, L'\0');
        const size_t bytes = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
        HGLOBAL global = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
        auto *drop = static_cast<DROPFILES *>(GlobalLock(global));
        drop->pFiles = sizeof(DROPFILES);
        drop->fWide = TRUE;
        memcpy(drop + 1, names.data(), names.size() * sizeof(wchar_t));
        GlobalUnlock(global);
        return global;
    }

    ULONG m_refs = 1;
    std::vector<std::wstring> m_paths;
    bool m_offersDrop;
};
