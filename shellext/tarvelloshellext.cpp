// Identity, lifetime and IDispatch of CTarvelloShellExt; the menu work lives in
// contextmenu.cpp, toollaunch.cpp and menubitmaps.cpp.
#include "tarvelloshellext.h"

#include "module.h"
#include "raii.h"

#include <new>

HRESULT CTarvelloShellExt::CreateInstance(IUnknown *outer, REFIID riid, void **ppv) {
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    // COM lets an aggregating outer object ask only for IUnknown at creation: it needs the inner,
    // non-delegating one to control this object's lifetime.
    if (outer && !IsEqualIID(riid, IID_IUnknown))
        return CLASS_E_NOAGGREGATION;
    auto *object = new (std::nothrow) CTarvelloShellExt(outer);
    if (!object)
        return E_OUTOFMEMORY;
    // Our own reference destroys the object when the caller gets nothing.
    object->InternalAddRef();
    // On success this adds the caller's reference, so the release below leaves the object alive
    // with that one.
    HRESULT hr = object->InternalQueryInterface(riid, ppv);
    object->InternalRelease();
    return hr;
}

static WORD WindowsVersion() {
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    if (!GetVersionExW(&info))
        return 0;
    // Major version in the high byte, minor in the low: 6.1 gives 0x0601. The constructor's test
    // against 0x0600 thus means Vista or later, and the 0 of a failed query counts as older.
    return static_cast<WORD>(((info.dwMajorVersion & 0xFF) << 8) | (info.dwMinorVersion & 0xFF));
}

CTarvelloShellExt::CTarvelloShellExt(IUnknown *outer) : m_outer(outer) {
    g_module.Lock();
    m_osVersion = WindowsVersion();
    if (m_osVersion >= 0x0600)
        LoadThemeLibrary();
}

CTarvelloShellExt::~CTarvelloShellExt() {
    // Resources go first, so the module's lock count drops only after this object's cleanup has
    // run.
    ReleaseMenuResources();
    g_module.Unlock();
}

// Answers for this object itself without asking the outer one. The inner IUnknown and a
// non-aggregated QueryInterface both end here.
HRESULT CTarvelloShellExt::InternalQueryInterface(REFIID riid, void **ppv) {
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    // IUnknown must give the same pointer each time, since COM compares it for identity, and the
    // cast picks one of several bases. When aggregated it is m_inner, whose calls don't go back to
    // the outer object.
    IUnknown *found = nullptr;
    if (IsEqualIID(riid, IID_IUnknown))
        found =
            m_outer ? static_cast<IUnknown *>(&m_inner) : static_cast<ITarvelloShellExt *>(this);
    else if (IsEqualIID(riid, IID_ITarvelloShellExt) || IsEqualIID(riid, IID_IDispatch))
        found = static_cast<ITarvelloShellExt *>(this);
    else if (IsEqualIID(riid, IID_IShellExtInit))
        found = static_cast<IShellExtInit *>(this);
    else if (IsEqualIID(riid, IID_IContextMenu) || IsEqualIID(riid, IID_IContextMenu2) ||
             IsEqualIID(riid, IID_IContextMenu3))
        found = static_cast<IContextMenu3 *>(this);
    if (!found)
        return E_NOINTERFACE;
    // Called through the pointer being returned, so the right count rises: our own for m_inner,
    // the outer object's for the other interfaces when aggregated.
    found->AddRef();
    *ppv = found;
    return S_OK;
}

ULONG CTarvelloShellExt::InternalAddRef() {
    return ++m_refCount;
}

ULONG CTarvelloShellExt::InternalRelease() {
    // Kept in a local because the member is gone after delete this.
    ULONG count = --m_refCount;
    if (count == 0)
        delete this;
    return count;
}

IFACEMETHODIMP CTarvelloShellExt::QueryInterface(REFIID riid, void **ppv) {
    // The interface methods delegate to the outer object when there is one, so the aggregate shows
    // a single identity and a single count.
    return m_outer ? m_outer->QueryInterface(riid, ppv) : InternalQueryInterface(riid, ppv);
}

IFACEMETHODIMP_(ULONG) CTarvelloShellExt::AddRef() {
    return m_outer ? m_outer->AddRef() : InternalAddRef();
}

IFACEMETHODIMP_(ULONG) CTarvelloShellExt::Release() {
    return m_outer ? m_outer->Release() : InternalRelease();
}

// The non-delegating side, held by the outer object. Delegating here would send the call back to
// the outer object in a loop.
IFACEMETHODIMP CTarvelloShellExt::InnerUnknown::QueryInterface(REFIID riid, void **ppv) {
    return m_owner->InternalQueryInterface(riid, ppv);
}

IFACEMETHODIMP_(ULONG) CTarvelloShellExt::InnerUnknown::AddRef() {
    return m_owner->InternalAddRef();
}

IFACEMETHODIMP_(ULONG) CTarvelloShellExt::InnerUnknown::Release() {
    return m_owner->InternalRelease();
}

IFACEMETHODIMP CTarvelloShellExt::GetTypeInfoCount(UINT *pctinfo) {
    if (!pctinfo)
        return E_POINTER;
    *pctinfo = 1;
    return S_OK;
}

IFACEMETHODIMP CTarvelloShellExt::GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo **ppTInfo) {
    if (!ppTInfo)
        return E_POINTER;
    *ppTInfo = nullptr;
    // GetTypeInfoCount reports one type description, so 0 is the sole valid index.
    if (iTInfo != 0)
        return DISP_E_BADINDEX;
    return g_module.GetTypeInfo(IID_ITarvelloShellExt, lcid, ppTInfo);
}

IFACEMETHODIMP CTarvelloShellExt::GetIDsOfNames(REFIID, LPOLESTR *rgszNames, UINT cNames, LCID lcid,
                                                DISPID *rgDispId) {
    ComPtr<ITypeInfo> typeInfo;
    HRESULT hr = GetTypeInfo(0, lcid, typeInfo.put());
    if (FAILED(hr))
        return hr;
    return typeInfo->GetIDsOfNames(rgszNames, cNames, rgDispId);
}

IFACEMETHODIMP CTarvelloShellExt::Invoke(DISPID dispIdMember, REFIID, LCID lcid, WORD wFlags,
                                         DISPPARAMS *pDispParams, VARIANT *pVarResult,
                                         EXCEPINFO *pExcepInfo, UINT *puArgErr) {
    ComPtr<ITypeInfo> typeInfo;
    HRESULT hr = GetTypeInfo(0, lcid, typeInfo.put());
    if (FAILED(hr))
        return hr;
    // The type information calls through the vtable of the interface it describes, so it must get
    // exactly the ITarvelloShellExt pointer, not another base.
    return typeInfo->Invoke(static_cast<ITarvelloShellExt *>(this), dispIdMember, wFlags,
                            pDispParams, pVarResult, pExcepInfo, puArgErr);
}
