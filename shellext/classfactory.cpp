/*
 * Implements a COM class object whose reference count also steers the module's lock. Create()
 * hands out the first reference, which takes no lock; a second reference or LockServer() does.
 * CreateInstance() passes on to the function given at construction.
 */
#include "classfactory.h"

#include <new>

HRESULT CClassFactory::Create(CreateInstanceFn createInstance, IUnknown **classObject) {
    *classObject = nullptr;
    auto *factory = new (std::nothrow) CClassFactory(createInstance);
    if (!factory)
        return E_OUTOFMEMORY;
    factory->AddRef();
    *classObject = factory;
    return S_OK;
}

IFACEMETHODIMP CClassFactory::QueryInterface(REFIID riid, void **ppv) {
    if (!ppv)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory)) {
        *ppv = static_cast<IClassFactory *>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

// The module's cache holds the first reference; only the others keep the DLL loaded.
IFACEMETHODIMP_(ULONG) CClassFactory::AddRef() {
    LONG count = InterlockedIncrement(&m_refCount);
    if (count == 2)
        g_module.Lock();
    return count;
}

IFACEMETHODIMP_(ULONG) CClassFactory::Release() {
    LONG count = InterlockedDecrement(&m_refCount);
    // Falling from 2 to 1 leaves just the first reference, so the lock taken at 2 is given back.
    if (count == 1)
        g_module.Unlock();
    else if (count == 0)
        delete this;
    return count;
}

IFACEMETHODIMP CClassFactory::CreateInstance(IUnknown *pUnkOuter, REFIID riid, void **ppv) {
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    // COM lets an aggregating outer object ask for nothing but IUnknown at creation.
    if (pUnkOuter && !IsEqualIID(riid, IID_IUnknown))
        return CLASS_E_NOAGGREGATION;
    return m_createInstance(pUnkOuter, riid, ppv);
}

IFACEMETHODIMP CClassFactory::LockServer(BOOL fLock) {
    if (fLock)
        g_module.Lock();
    else
        g_module.Unlock();
    return S_OK;
}
