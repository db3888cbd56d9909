// The class object that hands out CTarvelloShellExt instances.
#pragma once

#include "module.h"

class CClassFactory final : public IClassFactory {
  public:
    // Makes the class object with one reference, the one the module's cache holds.
    static HRESULT Create(CreateInstanceFn createInstance, IUnknown **classObject);

    CClassFactory(const CClassFactory &) = delete;
    CClassFactory &operator=(const CClassFactory &) = delete;

    IFACEMETHODIMP QueryInterface(REFIID riid, void **ppv) override;
    IFACEMETHODIMP_(ULONG) AddRef() override;
    IFACEMETHODIMP_(ULONG) Release() override;

    IFACEMETHODIMP CreateInstance(IUnknown *pUnkOuter, REFIID riid, void **ppv) override;
    IFACEMETHODIMP LockServer(BOOL fLock) override;

  private:
    explicit CClassFactory(CreateInstanceFn createInstance) : m_createInstance(createInstance) {}
    ~CClassFactory() = default;

    CreateInstanceFn m_createInstance;
    LONG volatile m_refCount = 0;
};
