// The module object of tarvello-ext: lock count, class table, registration mode.
#pragma once

#include <windows.h>

#include <oaidl.h>
#include <objbase.h>

extern "C" const GUID APPID_TarvelloExt;

using CreateInstanceFn = HRESULT (*)(IUnknown *outer, REFIID riid, void **ppv);
using CreateClassObjectFn = HRESULT (*)(CreateInstanceFn createInstance, IUnknown **classObject);

struct ClassTableEntry {
    const CLSID *clsid;
    UINT registryTable; // the class entries written when registering
    CreateClassObjectFn createClassObject;
    CreateInstanceFn createInstance;
    IUnknown *classObject; // made on the first request, kept until unload
};

class CtarvelloextModule {
  public:
    CtarvelloextModule();
    ~CtarvelloextModule();
    CtarvelloextModule(const CtarvelloextModule &) = delete;
    CtarvelloextModule &operator=(const CtarvelloextModule &) = delete;

    bool Initialized() const { return m_initialized; }
    HINSTANCE Instance() const;
    LONG Lock() { return InterlockedIncrement(&m_lockCount); }
    LONG Unlock() { return InterlockedDecrement(&m_lockCount); }
    LONG LockCount() const { return m_lockCount; }
    CRITICAL_SECTION &Section() { return m_section; }

    HRESULT GetClassObject(REFCLSID clsid, REFIID riid, void **ppv);
    HRESULT GetTypeInfo(REFIID iid, LCID lcid, ITypeInfo **typeInfo);
    // Drops the cached class objects and type information at unload.
    void Term();

    HRESULT RegisterServer();
    HRESULT UnregisterServer();
    void SetPerUser() { m_perUser = true; }
    bool PerUser() const { return m_perUser; }

  private:
    HRESULT ClassObjectFor(ClassTableEntry &entry);

    LONG volatile m_lockCount = 0;
    const GUID *m_appId;
    UINT m_appIdRegistryTable;
    const GUID *m_libId;
    ClassTableEntry m_classTable[1];
    ITypeInfo *m_typeInfo = nullptr; // of the dual interface, loaded on first use
    CRITICAL_SECTION m_section;
    bool m_initialized = false;
    bool m_perUser = false;
};

extern CtarvelloextModule g_module;
