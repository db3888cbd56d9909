// Module object, exports and entry point of tarvello-ext.dll.
#include "module.h"

#include "classfactory.h"
#include "raii.h"
#include "registrar.h"
#include "tarvelloshellext.h"

#include <cwchar>

// Holds the module object behind the DLL's exports, which hands out class objects and type
// information and writes or removes the registry entries. A request for a class runs from
// DllGetClassObject through GetClassObject, which has the class object made on first use and keeps
// it until Term(). The type information is cached in the same way, and m_section guards the
// filling of both caches. Registration goes through a Registrar built with the per-user choice, so
// DllInstall sets that choice before it registers or removes anything.
extern "C" IMAGE_DOS_HEADER __ImageBase;

CtarvelloextModule g_module;

CtarvelloextModule::CtarvelloextModule()
    : m_appId(&APPID_TarvelloExt), m_appIdRegistryTable(IDR_APPID_ENTRIES),
      m_libId(&LIBID_tarvelloextLib), m_classTable{{&CLSID_TarvelloShellExt, IDR_CLASS_ENTRIES,
                                                    CClassFactory::Create,
                                                    CTarvelloShellExt::CreateInstance, nullptr}} {
    m_initialized = InitializeCriticalSectionEx(&m_section, 0, 0) != FALSE;
}

CtarvelloextModule::~CtarvelloextModule() {
    if (m_initialized)
        DeleteCriticalSection(&m_section);
}

// The image the code was linked into: the DLL, or a test program built from the same sources.
HINSTANCE CtarvelloextModule::Instance() const {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

HRESULT CtarvelloextModule::ClassObjectFor(ClassTableEntry &entry) {
    if (entry.classObject)
        return S_OK;
    // Two threads may both have found null above; the lock makes the second wait until the first
    // has stored its object.
    CriticalSectionLock lock(m_section);
    if (entry.classObject) // another thread made it while we waited
        return S_OK;
    return entry.createClassObject(entry.createInstance, &entry.classObject);
}

HRESULT CtarvelloextModule::GetClassObject(REFCLSID clsid, REFIID riid, void **ppv) {
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    for (ClassTableEntry &entry : m_classTable) {
        if (!IsEqualCLSID(clsid, *entry.clsid))
            continue;
        HRESULT hr = ClassObjectFor(entry);
        if (FAILED(hr))
            return hr;
        // The caller's reference comes on top of the cached one: the count goes from 1 to 2, where
        // CClassFactory::AddRef locks the module.
        return entry.classObject->QueryInterface(riid, ppv);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT CtarvelloextModule::GetTypeInfo(REFIID iid, LCID lcid, ITypeInfo **typeInfo) {
    CriticalSectionLock lock(m_section);
    if (!m_typeInfo) {
        ComPtr<ITypeLib> library;
        // LOCALE_USER_DEFAULT and its kin name no registered library; resolve them first.
        HRESULT hr = LoadRegTypeLib(*m_libId, 1, 0, ConvertDefaultLocale(lcid), library.put());
        if (FAILED(hr))
            return hr;
        hr = library->GetTypeInfoOfGuid(iid, &m_typeInfo);
        if (FAILED(hr))
            return hr;
    }
    // The cache keeps the reference it got from the library; the caller gets one of its own to
    // release.
    m_typeInfo->AddRef();
    *typeInfo = m_typeInfo;
    return S_OK;
}

// Clears each pointer after its release, so a second call finds nothing left to release.
void CtarvelloextModule::Term() {
    for (ClassTableEntry &entry : m_classTable) {
        if (entry.classObject)
            entry.classObject->Release();
        entry.classObject = nullptr;
    }
    if (m_typeInfo)
        m_typeInfo->Release();
    m_typeInfo = nullptr;
}

// Stops at the first failure and leaves what is already written; DllInstall then unregisters to
// remove it.
HRESULT CtarvelloextModule::RegisterServer() {
    ThreadLocaleSwitch locale(LOCALE_SYSTEM_DEFAULT);
    Registrar registrar(m_perUser);
    HRESULT hr = registrar.Prepare();
    if (FAILED(hr))
        return hr;
    hr = registrar.WriteEntries(m_appIdRegistryTable);
    if (FAILED(hr))
        return hr;
    for (const ClassTableEntry &entry : m_classTable) {
        hr = registrar.WriteEntries(entry.registryTable);
        if (FAILED(hr))
            return hr;
    }
    return registrar.RegisterTypeLibrary();
}

// The AppID entries, written first, are removed last. A failure on the way leaves the remaining
// entries in place.
HRESULT CtarvelloextModule::UnregisterServer() {
    ThreadLocaleSwitch locale(LOCALE_SYSTEM_DEFAULT);
    Registrar registrar(m_perUser);
    HRESULT hr = registrar.Prepare();
    if (FAILED(hr))
        return hr;
    for (const ClassTableEntry &entry : m_classTable) {
        hr = registrar.RemoveEntries(entry.registryTable);
        if (FAILED(hr))
            return hr;
    }
    hr = registrar.UnregisterTypeLibrary();
    if (FAILED(hr))
        return hr;
    return registrar.RemoveEntries(m_appIdRegistryTable);
}

// The cached class objects do not count by themselves, or the cache alone would keep the DLL
// loaded.
STDAPI DllCanUnloadNow() {
    return g_module.LockCount() == 0 ? S_OK : S_FALSE;
}

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID *ppv) {
    return g_module.GetClassObject(rclsid, riid, ppv);
}

STDAPI DllRegisterServer() {
    return g_module.RegisterServer();
}

STDAPI DllUnregisterServer() {
    return g_module.UnregisterServer();
}

extern "C" HRESULT STDAPICALLTYPE DllInstall(BOOL bInstall, LPCWSTR pszCmdLine) {
    // Five characters with the terminator: "user" itself, nothing longer.
    if (pszCmdLine && _wcsnicmp(pszCmdLine, L"user", 5) == 0)
        g_module.SetPerUser();
    if (!bInstall)
        return g_module.UnregisterServer();
    HRESULT hr = g_module.RegisterServer();
    // The caller gets the error of the registration; the result of the clean-up is dropped.
    if (FAILED(hr))
        g_module.UnregisterServer();
    return hr;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
    // FALSE on attach makes the loading of the DLL fail, so no export is called on a module that
    // did not initialise.
    if (reason == DLL_PROCESS_ATTACH)
        return g_module.Initialized() ? TRUE : FALSE;
    // At process exit other DLLs may be gone already; leave the objects alone then.
    if (reason == DLL_PROCESS_DETACH && !reserved)
        g_module.Term();
    return TRUE;
}
