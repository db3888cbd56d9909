// The real clients: Wine's regsvr32 registers the DLL, COM creates the handler through
// the registry.
#include <gtest/gtest.h>

#include <shlobj.h>

#include <ostream>

#include "extension.h"
#include "registry.h"
#include "tarvelloext.h"

namespace {

// Returns the exit code of regsvr32, or the system error with the top bit set if it could not be
// started. Error 2 then comes back as 0x80000002, which can never pass for the 0 of success.
DWORD RunRegsvr32(const std::wstring &switches) {
    // The path is quoted because it may contain blanks.
    std::wstring command = L"regsvr32.exe /s " + switches + L" \"" + ExtensionPath() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, so it gets the string's own buffer and not a
    // constant.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return GetLastError() | 0x80000000u;
    UniqueHandle processHandle(process.hProcess);
    UniqueHandle threadHandle(process.hThread);
    WaitForSingleObject(processHandle.get(), INFINITE);
    // Stays 1 if the code cannot be read, so that counts as a failure.
    DWORD exitCode = 1;
    GetExitCodeProcess(processHandle.get(), &exitCode);
    return exitCode;
}

struct Mode {
    const char *name;
    const wchar_t *install;
    const wchar_t *uninstall;
    HKEY root; // where the class entries go
};

// Names the mode in test listings instead of dumping its bytes.
void PrintTo(const Mode &mode, std::ostream *out) {
    *out << mode.name;
}

class Regsvr32Test : public testing::TestWithParam<Mode> {
  protected:
    void SetUp() override { WipeRegistration(); }
    void TearDown() override { WipeRegistration(); }

    // Empty when the class is not registered under the root of the current mode.
    static std::optional<std::wstring> ServerPath() {
        UniqueKey classes = OpenClasses(GetParam().root);
        return ReadString(classes.get(), L"CLSID\\" TEST_CLSID L"\\InprocServer32", nullptr);
    }

    ComApartment apartment;
};

TEST_P(Regsvr32Test, RegistersAndUnregistersCleanly) {
    ASSERT_EQ(RunRegsvr32(GetParam().install), 0u);
    EXPECT_EQ(ServerPath(), ExtensionPath());
    // Expected under HKEY_LOCAL_MACHINE in both modes, unlike the server path.
    EXPECT_EQ(ReadString(HKEY_LOCAL_MACHINE, APPROVED_KEY, TEST_CLSID), L"TarvelloShellExt");

    ASSERT_EQ(RunRegsvr32(GetParam().uninstall), 0u);
    EXPECT_FALSE(ServerPath().has_value());
    EXPECT_FALSE(ReadString(HKEY_LOCAL_MACHINE, APPROVED_KEY, TEST_CLSID).has_value());
}

// The path COM takes from the classes of root, followed by hand: from Explorer's
// handler entry to the class, its server and threading model, and from the ProgID
// to the class; the server named there makes the handler.
void CreateAsComWould(HKEY root) {
    UniqueKey classes = OpenClasses(root);
    const std::wstring clsid = L"CLSID\\" TEST_CLSID;
    EXPECT_EQ(
        ReadString(classes.get(), L"*\\shellex\\ContextMenuHandlers\\TarvelloShellExt", nullptr),
        TEST_CLSID);
    EXPECT_EQ(ReadString(classes.get(), L"tarvelloext.TarvelloShellExt\\CLSID", nullptr),
              TEST_CLSID);
    EXPECT_EQ(ReadString(classes.get(), clsid + L"\\InprocServer32", L"ThreadingModel"),
              L"Apartment");
    const std::optional<std::wstring> server =
        ReadString(classes.get(), clsid + L"\\InprocServer32", nullptr);
    ASSERT_TRUE(server.has_value());
    LoadedExtension loaded(*server);
    ASSERT_TRUE(loaded.getClassObject);
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(loaded.getClassObject(CLSID_TarvelloShellExt, IID_IClassFactory, factory.putVoid()),
              S_OK);
    ComPtr<IContextMenu3> menu;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IContextMenu3, menu.putVoid()), S_OK);
    ComPtr<IShellExtInit> init;
    EXPECT_EQ(menu->QueryInterface(IID_IShellExtInit, init.putVoid()), S_OK);
}

TEST_P(Regsvr32Test, ClientCreatesTheHandlerThroughTheRegistry) {
    ASSERT_EQ(RunRegsvr32(GetParam().install), 0u);
    if (!KeyExists(HKEY_CLASSES_ROOT, L"CLSID\\" TEST_CLSID)) {
        // Wine's HKEY_CLASSES_ROOT does not show HKEY_CURRENT_USER\Software\Classes, so
        // its COM cannot be the client: the entries it would read are followed here.
        CreateAsComWould(GetParam().root);
        ASSERT_EQ(RunRegsvr32(GetParam().uninstall), 0u);
        EXPECT_FALSE(KeyExists(OpenClasses(GetParam().root).get(), L"CLSID\\" TEST_CLSID));
        return;
    }
    {
        ComPtr<IContextMenu3> menu;
        ASSERT_EQ(CoCreateInstance(CLSID_TarvelloShellExt, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IContextMenu3, menu.putVoid()),
                  S_OK);
        ComPtr<ITarvelloShellExt> dual;
        EXPECT_EQ(menu->QueryInterface(IID_ITarvelloShellExt, dual.putVoid()), S_OK);
        ComPtr<IShellExtInit> init;
        EXPECT_EQ(menu->QueryInterface(IID_IShellExtInit, init.putVoid()), S_OK);
        // The ProgIDs lead to the same class.
        CLSID fromProgId{};
        EXPECT_EQ(CLSIDFromProgID(L"tarvelloext.TarvelloShellExt", &fromProgId), S_OK);
        EXPECT_TRUE(IsEqualCLSID(fromProgId, CLSID_TarvelloShellExt));
    }
    CoFreeUnusedLibraries();
    ASSERT_EQ(RunRegsvr32(GetParam().uninstall), 0u);
    ComPtr<IUnknown> gone;
    EXPECT_EQ(CoCreateInstance(CLSID_TarvelloShellExt, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               gone.putVoid()),
              REGDB_E_CLASSNOTREG);
}

// For regsvr32, /i:user passes the word "user" to DllInstall, /n leaves out the plain registration
// call and /u undoes the registration.
const Mode kModes[] = {
    {"Machine", L"", L"/u", HKEY_LOCAL_MACHINE},
    {"PerUser", L"/i:user /n", L"/u /i:user /n", HKEY_CURRENT_USER},
};

INSTANTIATE_TEST_SUITE_P(Modes, Regsvr32Test, testing::ValuesIn(kModes),
                         [](const testing::TestParamInfo<Mode> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
