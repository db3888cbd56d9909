// Stands in for an extension that regsvr32 cannot register: a DLL without
// DllRegisterServer, for the installer's refusal of a failed registration.
extern "C" __declspec(dllexport) int unregistrable() {
    return 0;
}
