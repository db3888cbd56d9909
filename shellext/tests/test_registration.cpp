// Registration through the exports, read back from the registry.
#include <gtest/gtest.h>

#include "extension.h"
#include "registry.h"
#include "tarvelloext.h"

#include <memory>
#include <ostream>
#include <vector>

namespace {

// Says which root an entry is read from. Machine entries sit under HKEY_LOCAL_MACHINE in both
// modes, while Classes entries move with the mode, so one table serves machine and per-user
// registration.
enum class Root { Classes, Machine };

// The two null pointers mean different things: a null name reads a key's default value, a null
// data stands for a path known only at run time. A row must therefore never use null data to say
// that a value is absent.
struct ExpectedValue {
    Root root;
    const wchar_t *key;
    const wchar_t *name; // null: the default value
    const wchar_t *data; // null: the DLL's own path
};

// A macro rather than a constant, so that the compiler joins it with the literals that follow, as
// in CLSID_KEY L"\\ProgID".
#define CLSID_KEY L"CLSID\\" TEST_CLSID

const ExpectedValue kEntries[] = {
    {Root::Classes, L"AppID\\" TEST_APPID, nullptr, L"tarvelloext"},
    {Root::Classes, L"AppID\\tarvello-ext.DLL", L"AppID", TEST_APPID},
    {Root::Classes, L"tarvelloext.TarvelloShellExt.1", nullptr, L"TarvelloShellExt Class"},
    {Root::Classes, L"tarvelloext.TarvelloShellExt.1\\CLSID", nullptr, TEST_CLSID},
    {Root::Classes, L"tarvelloext.TarvelloShellExt", nullptr, L"TarvelloShellExt Class"},
    {Root::Classes, L"tarvelloext.TarvelloShellExt\\CLSID", nullptr, TEST_CLSID},
    {Root::Classes, L"tarvelloext.TarvelloShellExt\\CurVer", nullptr,
     L"tarvelloext.TarvelloShellExt.1"},
    {Root::Classes, CLSID_KEY, nullptr, L"TarvelloShellExt Class"},
    {Root::Classes, CLSID_KEY L"\\ProgID", nullptr, L"tarvelloext.TarvelloShellExt.1"},
    {Root::Classes, CLSID_KEY L"\\VersionIndependentProgID", nullptr,
     L"tarvelloext.TarvelloShellExt"},
    {Root::Classes, CLSID_KEY L"\\InprocServer32", nullptr, nullptr},
    {Root::Classes, CLSID_KEY L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
    {Root::Classes, CLSID_KEY L"\\TypeLib", nullptr, TEST_LIBID},
    {Root::Classes, L"*\\shellex\\ContextMenuHandlers\\TarvelloShellExt", nullptr, TEST_CLSID},
    {Root::Machine, APPROVED_KEY, TEST_CLSID, L"TarvelloShellExt"},
};

// Shared parents that unregistering must leave alone, because other programs keep their own
// entries below them.
const wchar_t *const kKeptKeys[] = {L"AppID", L"CLSID", L"*", L"*\\shellex",
                                    L"*\\shellex\\ContextMenuHandlers"};

// Only the topmost key of each branch is listed: a registry key cannot exist without its parent,
// so a missing CLSID_KEY also proves that its InprocServer32 is gone.
const wchar_t *const kRemovedKeys[] = {
    L"AppID\\" TEST_APPID,
    L"AppID\\tarvello-ext.DLL",
    L"tarvelloext.TarvelloShellExt.1",
    L"tarvelloext.TarvelloShellExt",
    CLSID_KEY,
    L"*\\shellex\\ContextMenuHandlers\\TarvelloShellExt",
    L"TypeLib\\" TEST_LIBID,
};

// Gives each test a loaded DLL and a registry wiped before and after it. ExpectRegistered and
// ExpectUnregistered are the two states the tests move between; both look at the class roots of
// machine and user, so an entry written to the wrong one is noticed.
class RegistrationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Wiped here as well as in TearDown, since a run that was broken off never reached its
        // TearDown.
        WipeRegistration();
        // A fatal failure in SetUp keeps the test body from running, so the tests use dll without
        // checking it again.
        ASSERT_NE(dll->module, nullptr);
    }
    void TearDown() override {
        // The DLL goes before the entries do. Tests that have already reset the pointer get here
        // with null, which reset accepts.
        dll.reset();
        WipeRegistration();
    }

    // The class root of one mode, as the tests read it.
    static HKEY Classes(bool perUser) {
        // Both roots are opened on the first call and kept for the whole process. The caller gets
        // a borrowed handle and must not close it.
        static UniqueKey machine = OpenClasses(HKEY_LOCAL_MACHINE);
        static UniqueKey user = OpenClasses(HKEY_CURRENT_USER);
        return perUser ? user.get() : machine.get();
    }

    // Checks the whole table against the root of the given mode, then that the other mode's root
    // has no class key. A fatal failure in here ends only this helper, not the test that called
    // it.
    void ExpectRegistered(bool perUser) {
        for (const ExpectedValue &entry : kEntries) {
            // Names the key in each failure message. The wide characters are narrowed one by one,
            // which is enough because the keys in the table are plain ASCII.
            SCOPED_TRACE(testing::Message()
                         << "key " << std::string(entry.key, entry.key + wcslen(entry.key)));
            HKEY root = entry.root == Root::Machine ? HKEY_LOCAL_MACHINE : Classes(perUser);
            std::optional<std::wstring> data = ReadString(root, entry.key, entry.name);
            // Has to be fatal: the next line dereferences data, which is undefined for an empty
            // optional. The entries after a missing one are not checked.
            ASSERT_TRUE(data.has_value());
            EXPECT_EQ(*data, entry.data ? std::wstring(entry.data) : ExtensionPath());
        }
        // Has no row in kEntries because only its existence matters, not a value.
        EXPECT_TRUE(KeyExists(Classes(perUser), CLSID_KEY L"\\Programmable"));
        // With perUser true this looks in the machine root, with false in the user root.
        EXPECT_FALSE(KeyExists(Classes(!perUser), CLSID_KEY));
    }

    // Takes no mode: whichever was used, neither root may hold any of the keys.
    void ExpectUnregistered() {
        for (bool perUser : {false, true}) {
            for (const wchar_t *key : kRemovedKeys)
                EXPECT_FALSE(KeyExists(Classes(perUser), key)) << perUser;
        }
        // In the list of approved extensions the DLL owns one value, not the key. The value has to
        // go and the key has to stay.
        EXPECT_FALSE(ReadString(HKEY_LOCAL_MACHINE, APPROVED_KEY, TEST_CLSID).has_value());
        EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, APPROVED_KEY));
    }

    // Declared before dll, so it is constructed first and destroyed last.
    ComApartment apartment;
    std::unique_ptr<LoadedExtension> dll = std::make_unique<LoadedExtension>();
};

TEST_F(RegistrationTest, MachineModeWritesAndRemovesEveryEntry) {
    ASSERT_EQ(dll->registerServer(), S_OK);
    ExpectRegistered(false);
    // The type library's keys are not part of kEntries, so the one for version 1.0 is checked
    // here.
    EXPECT_TRUE(KeyExists(Classes(false), L"TypeLib\\" TEST_LIBID L"\\1.0"));
    ASSERT_EQ(dll->unregisterServer(), S_OK);
    ExpectUnregistered();
    for (const wchar_t *key : kKeptKeys)
        EXPECT_TRUE(KeyExists(Classes(false), key));
}

// A stray subkey shows which keys a second registration deletes and writes anew and which it only
// writes over: the class key and the menu handler key lose theirs, the ProgID key keeps it.
TEST_F(RegistrationTest, RegisteringTwiceRebuildsMarkedKeysOnly) {
    ASSERT_EQ(dll->registerServer(), S_OK);
    for (const wchar_t *key : {CLSID_KEY, L"*\\shellex\\ContextMenuHandlers\\TarvelloShellExt",
                               L"tarvelloext.TarvelloShellExt.1"}) {
        // Lives for one pass, so no stray key is still held open when the DLL registers again.
        UniqueKey stray;
        ASSERT_EQ(RegCreateKeyExW(Classes(false), (std::wstring(key) + L"\\Stray").c_str(), 0,
                                  nullptr, 0, KEY_WRITE, nullptr, stray.put(), nullptr),
                  ERROR_SUCCESS);
    }
    ASSERT_EQ(dll->registerServer(), S_OK);
    ExpectRegistered(false);
    EXPECT_FALSE(KeyExists(Classes(false), CLSID_KEY L"\\Stray"));
    EXPECT_FALSE(
        KeyExists(Classes(false), L"*\\shellex\\ContextMenuHandlers\\TarvelloShellExt\\Stray"));
    EXPECT_TRUE(KeyExists(Classes(false), L"tarvelloext.TarvelloShellExt.1\\Stray"));

    // A key with subkeys the entries do not list stays, emptied of what they list.
    ASSERT_EQ(dll->unregisterServer(), S_OK);
    EXPECT_TRUE(KeyExists(Classes(false), L"tarvelloext.TarvelloShellExt.1\\Stray"));
    EXPECT_FALSE(KeyExists(Classes(false), L"tarvelloext.TarvelloShellExt.1\\CLSID"));
    EXPECT_FALSE(KeyExists(Classes(false), CLSID_KEY));
}

TEST_F(RegistrationTest, PerUserModeHoldsForLaterCalls) {
    // The word "user" turns the per-user mode on. The plain register and unregister calls further
    // down pass no word and must still work on the user's root.
    ASSERT_EQ(dll->install(TRUE, L"user"), S_OK);
    ExpectRegistered(true);
    ASSERT_EQ(dll->install(FALSE, L"user"), S_OK);
    ExpectUnregistered();
    // The switch stays on while the DLL stays loaded.
    ASSERT_EQ(dll->registerServer(), S_OK);
    ExpectRegistered(true);
    ASSERT_EQ(dll->unregisterServer(), S_OK);
    ExpectUnregistered();
}

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores. That is why the word with a trailing blank is called userBlank.
struct InstallWord {
    const char *name;
    const wchar_t *word;
    bool perUser;
};

// GoogleTest finds this through the namespace of InstallWord, so it has to stay beside the type.
void PrintTo(const InstallWord &word, std::ostream *out) {
    *out << word.name;
}

// The parameter comes in through WithParamInterface because RegistrationTest is already a
// testing::Test; TestWithParam would bring in a second one.
class InstallWordTest : public RegistrationTest, public testing::WithParamInterface<InstallWord> {};

TEST_P(InstallWordTest, OnlyUserItselfSwitchesToPerUser) {
    const InstallWord &param = GetParam();
    ASSERT_EQ(dll->install(TRUE, param.word), S_OK);
    ExpectRegistered(param.perUser);
    ASSERT_EQ(dll->install(FALSE, param.word), S_OK);
    ExpectUnregistered();
    // GetModuleHandleW gives null only once the last reference to the DLL is gone, so this shows
    // that installing and uninstalling leave none behind.
    dll.reset();
    EXPECT_EQ(GetModuleHandleW(ExtensionPath().c_str()), nullptr) << "the DLL stayed loaded";
}

// Case does not matter, but the whole word does: a longer, shorter, blank-padded, empty or null
// word leaves the DLL in machine mode.
const InstallWord kInstallWords[] = {
    {"user", L"user", true},    {"USER", L"USER", true},        {"uSeR", L"uSeR", true},
    {"users", L"users", false}, {"userBlank", L"user ", false}, {"use", L"use", false},
    {"empty", L"", false},      {"null", nullptr, false},
};

INSTANTIATE_TEST_SUITE_P(Words, InstallWordTest, testing::ValuesIn(kInstallWords),
                         [](const testing::TestParamInfo<InstallWord> &info) {
                             return std::string(info.param.name);
                         });

// A volatile key cannot take the non-volatile subkeys the class entries need.
TEST_F(RegistrationTest, FailedInstallIsRolledBack) {
    // Takes the place of the ProgID key before the DLL can create it, so the install fails partway
    // with some entries possibly written.
    UniqueKey blocker;
    ASSERT_EQ(RegCreateKeyExW(Classes(false), L"tarvelloext.TarvelloShellExt", 0, nullptr,
                              REG_OPTION_VOLATILE, KEY_WRITE, nullptr, blocker.put(), nullptr),
              ERROR_SUCCESS);
    // The registry's own error has to come through as the HRESULT, not a general failure.
    EXPECT_EQ(dll->install(TRUE, nullptr), HRESULT_FROM_WIN32(ERROR_CHILD_MUST_BE_VOLATILE));
    EXPECT_FALSE(KeyExists(Classes(false), L"tarvelloext.TarvelloShellExt.1"));
    // The rollback removes the key made by the test as well, since it bears the name of an entry.
    EXPECT_FALSE(KeyExists(Classes(false), L"tarvelloext.TarvelloShellExt"));
    EXPECT_FALSE(KeyExists(Classes(false), CLSID_KEY));
}

TEST_F(RegistrationTest, ThreadLocaleIsRestored) {
    // Set by the test itself, so that finding it again after each call shows that the DLL left the
    // thread's locale as it was.
    const LCID german = MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT);
    ASSERT_TRUE(SetThreadLocale(german));
    EXPECT_EQ(dll->registerServer(), S_OK);
    EXPECT_EQ(GetThreadLocale(), german);
    EXPECT_EQ(dll->unregisterServer(), S_OK);
    EXPECT_EQ(GetThreadLocale(), german);
}

TEST_F(RegistrationTest, DispatchAnswersFromRegisteredTypeLibrary) {
    ASSERT_EQ(dll->registerServer(), S_OK);
    ComPtr<IClassFactory> factory;
    // Asks the DLL directly instead of COM, so the class entries play no part here and the
    // registration matters for the type library alone.
    ASSERT_EQ(dll->getClassObject(CLSID_TarvelloShellExt, IID_IClassFactory, factory.putVoid()),
              S_OK);
    ComPtr<IDispatch> dispatch;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, dispatch.putVoid()), S_OK);

    ComPtr<ITypeInfo> info;
    ASSERT_EQ(dispatch->GetTypeInfo(0, LOCALE_USER_DEFAULT, info.put()), S_OK);
    TYPEATTR *attr = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
    EXPECT_TRUE(IsEqualGUID(attr->guid, IID_ITarvelloShellExt));
    EXPECT_EQ(attr->typekind, TKIND_DISPATCH);
    EXPECT_TRUE(attr->wTypeFlags & TYPEFLAG_FDUAL);
    // The attributes belong to the type info that handed them out and go back to it before attr is
    // used again for the vtable half.
    info->ReleaseTypeAttr(attr);

    // The interface half of the dual interface: IUnknown's and IDispatch's slots only.
    HREFTYPE interfaceRef = 0;
    // Index -1 on a dual dispatch interface yields its vtable counterpart instead of an inherited
    // interface.
    ASSERT_EQ(info->GetRefTypeOfImplType(-1, &interfaceRef), S_OK);
    ComPtr<ITypeInfo> vtable;
    ASSERT_EQ(info->GetRefTypeInfo(interfaceRef, vtable.put()), S_OK);
    ASSERT_EQ(vtable->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->typekind, TKIND_INTERFACE);
    // Counts only the interface's own methods, so inherited ones do not show up here.
    EXPECT_EQ(attr->cFuncs, 0);
    // IUnknown has 3 methods and IDispatch adds 4, which makes 7 slots or 28 bytes.
    EXPECT_EQ(attr->cbSizeVft, 7 * 4); // a Win32 library counts 4-byte slots
    vtable->ReleaseTypeAttr(attr);

    // GetIDsOfNames wants pointers to non-const text, hence the cast on the literal.
    LPOLESTR names[] = {const_cast<LPOLESTR>(L"Resize")};
    DISPID id = 0;
    EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id),
              DISP_E_UNKNOWNNAME);
    DISPPARAMS none = {};
    EXPECT_EQ(dispatch->Invoke(1, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, nullptr,
                               nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
    dispatch.reset();
    factory.reset();
    EXPECT_EQ(dll->unregisterServer(), S_OK);
}

TEST_F(RegistrationTest, TypeLibraryAttributes) {
    ASSERT_EQ(dll->registerServer(), S_OK);
    ComPtr<ITypeLib> library;
    // Finds the library by its id, version 1.0 and language in the registry, so it succeeds only
    // if registering wrote the type library's entries too.
    ASSERT_EQ(LoadRegTypeLib(LIBID_tarvelloextLib, 1, 0, 0x0409, library.put()), S_OK);
    TLIBATTR *attr = nullptr;
    ASSERT_EQ(library->GetLibAttr(&attr), S_OK);
    EXPECT_EQ(attr->lcid, 0x0409u);
    EXPECT_EQ(attr->syskind, SYS_WIN32);
    EXPECT_EQ(attr->wMajorVerNum, 1);
    EXPECT_EQ(attr->wMinorVerNum, 0);
    library->ReleaseTLibAttr(attr);

    BSTR name = nullptr, help = nullptr;
    // Index -1 asks about the library itself rather than one of its types. The caller owns the two
    // strings that come back and frees them below.
    ASSERT_EQ(library->GetDocumentation(-1, &name, &help, nullptr, nullptr), S_OK);
    EXPECT_STREQ(name, L"tarvelloextLib");
    EXPECT_STREQ(help, L"tarvelloext 1.0 Type Library");
    SysFreeString(name);
    SysFreeString(help);

    ComPtr<ITypeInfo> coclass;
    ASSERT_EQ(library->GetTypeInfoOfGuid(CLSID_TarvelloShellExt, coclass.put()), S_OK);
    TYPEATTR *classAttr = nullptr;
    ASSERT_EQ(coclass->GetTypeAttr(&classAttr), S_OK);
    EXPECT_EQ(classAttr->typekind, TKIND_COCLASS);
    // The flag says that clients may create the class, as CoCreateInstance does.
    EXPECT_TRUE(classAttr->wTypeFlags & TYPEFLAG_FCANCREATE);
    coclass->ReleaseTypeAttr(classAttr);
    library.reset();
    EXPECT_EQ(dll->unregisterServer(), S_OK);
}

} // namespace

namespace {

// A copy of the DLL whose full path has exactly the given length.
class DllCopy {
  public:
    // The folder name is padded until the length fits. With a folder of 30 characters and 17 for
    // file, a length of 259 gives fill = 259 - 30 - 1 - 17 = 211, and 30 + 1 + 211 + 17 is 259
    // again. The length must be at least that of the folder plus 18, since the subtraction is
    // unsigned.
    explicit DllCopy(size_t pathLength) {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // GetTempPathW ends its result with a backslash, so none is added.
        m_dir = std::wstring(temp) + L"tarvello-long";
        CreateDirectoryW(m_dir.c_str(), nullptr);
        const std::wstring file = L"\\tarvello-ext.dll";
        size_t fill = pathLength - m_dir.size() - 1 - file.size();
        m_dir += L"\\" + std::wstring(fill, L'd');
        CreateDirectoryW(m_dir.c_str(), nullptr);
        path = m_dir + file;
        copied = CopyFileW(ExtensionPath().c_str(), path.c_str(), FALSE) != FALSE;
    }
    ~DllCopy() {
        // The file goes first because RemoveDirectoryW takes only an empty folder.
        DeleteFileW(path.c_str());
        RemoveDirectoryW(m_dir.c_str());
    }
    // A second object with the same path would delete the file while the first still needs it.
    DllCopy(const DllCopy &) = delete;
    DllCopy &operator=(const DllCopy &) = delete;

    std::wstring path;
    // A constructor has no result to return, so the test asserts this before it loads the copy.
    bool copied = false;

  private:
    std::wstring m_dir;
};

struct PathCase {
    size_t length;
    HRESULT result;
};

void PrintTo(const PathCase &path, std::ostream *out) {
    *out << path.length << " characters";
}

class LongPathTest : public RegistrationTest, public testing::WithParamInterface<PathCase> {};

// A path that fills the whole MAX_PATH buffer could be cut short: nothing is written then.
TEST_P(LongPathTest, PathThatFillsTheBufferIsRefused) {
    // Drops the fixture's own instance, so that the copy alone does the registering.
    dll.reset();
    DllCopy copy(GetParam().length);
    ASSERT_TRUE(copy.copied);
    ASSERT_EQ(copy.path.size(), GetParam().length);
    {
        // The block ends the copy's use before DllCopy deletes the file, which Windows refuses for
        // a loaded DLL.
        LoadedExtension longDll(copy.path);
        ASSERT_NE(longDll.module, nullptr);
        EXPECT_EQ(longDll.registerServer(), GetParam().result);
        if (SUCCEEDED(GetParam().result))
            EXPECT_EQ(ReadString(Classes(false), CLSID_KEY L"\\InprocServer32", nullptr),
                      copy.path);
        else
            EXPECT_FALSE(KeyExists(Classes(false), L"AppID\\" TEST_APPID));
        // Unregistering needs the path too and is refused with the same error.
        EXPECT_EQ(longDll.unregisterServer(), GetParam().result);
    }
    EXPECT_FALSE(KeyExists(Classes(false), L"AppID\\" TEST_APPID));
    EXPECT_FALSE(KeyExists(Classes(false), CLSID_KEY));
}

// MAX_PATH is 260 and counts the terminator: 259 characters and the null just fit, while 260
// characters leave no room for it.
INSTANTIATE_TEST_SUITE_P(Lengths, LongPathTest,
                         testing::Values(PathCase{MAX_PATH - 1, S_OK},
                                         PathCase{MAX_PATH,
                                                  HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER)}),
                         [](const testing::TestParamInfo<PathCase> &info) {
                             return "Length" + std::to_string(info.param.length);
                         });

} // namespace
