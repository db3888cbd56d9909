// The DLL as COM sees it: lock count, class object, instances, aggregation, interfaces.
#include <gtest/gtest.h>

#include <shlobj.h>

#include "extension.h"
#include "tarvelloext.h"

namespace {

// Loads the DLL anew for each test and stops the test in SetUp if the module or one of its two
// entry points is missing.
class ModuleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(dll.module, nullptr);
        ASSERT_NE(dll.getClassObject, nullptr);
        ASSERT_NE(dll.canUnloadNow, nullptr);
    }

    // Every call returns a new client reference, which holds the module until it is released.
    // Tests therefore drop it before they expect canUnloadNow to return S_OK.
    ComPtr<IClassFactory> ClassObject() {
        ComPtr<IClassFactory> factory;
        EXPECT_EQ(dll.getClassObject(CLSID_TarvelloShellExt, IID_IClassFactory, factory.putVoid()),
                  S_OK);
        return factory;
    }

    // Declared before the DLL, so COM is initialised before the module is loaded and shut down
    // only after it is released.
    ComApartment apartment;
    LoadedExtension dll;
};

TEST_F(ModuleTest, UnloadableRightAfterLoading) {
    EXPECT_EQ(dll.canUnloadNow(), S_OK);
}

TEST_F(ModuleTest, LiveInstanceHoldsTheModule) {
    ComPtr<IUnknown> instance;
    {
        // The inner scope releases the class object, so that the instance alone accounts for the
        // S_FALSE below.
        ComPtr<IClassFactory> factory = ClassObject();
        ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, instance.putVoid()), S_OK);
    }
    EXPECT_EQ(dll.canUnloadNow(), S_FALSE);
    instance.reset();
    EXPECT_EQ(dll.canUnloadNow(), S_OK);
}

// Two locks need two unlocks, and they outlast the class object they were made through. Each
// reference is reset before the check, since a held class object would give S_FALSE by itself and
// hide the lock count: 2, then 1, then 0.
TEST_F(ModuleTest, LockServerCountsLocks) {
    ComPtr<IClassFactory> factory = ClassObject();
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    factory.reset();
    EXPECT_EQ(dll.canUnloadNow(), S_FALSE);
    ComPtr<IClassFactory> again = ClassObject();
    EXPECT_EQ(again->LockServer(FALSE), S_OK);
    again.reset();
    EXPECT_EQ(dll.canUnloadNow(), S_FALSE);
    again = ClassObject();
    EXPECT_EQ(again->LockServer(FALSE), S_OK);
    again.reset();
    EXPECT_EQ(dll.canUnloadNow(), S_OK);
}

// The cache keeps the class object, but only a client's reference keeps the DLL.
TEST_F(ModuleTest, HeldClassObjectHoldsTheModule) {
    ComPtr<IClassFactory> factory = ClassObject();
    EXPECT_EQ(dll.canUnloadNow(), S_FALSE);
    // A reference gained through QueryInterface counts like the first one, so the module stays
    // held after factory is released.
    ComPtr<IUnknown> second;
    ASSERT_EQ(factory->QueryInterface(IID_IUnknown, second.putVoid()), S_OK);
    factory.reset();
    EXPECT_EQ(dll.canUnloadNow(), S_FALSE);
    second.reset();
    EXPECT_EQ(dll.canUnloadNow(), S_OK);
}

TEST_F(ModuleTest, OneClassObjectForEveryRequest) {
    ComPtr<IClassFactory> first = ClassObject();
    ComPtr<IUnknown> second;
    ASSERT_EQ(dll.getClassObject(CLSID_TarvelloShellExt, IID_IUnknown, second.putVoid()), S_OK);
    // COM guarantees a stable pointer only for IUnknown, so identity is compared through that
    // interface and not through IClassFactory.
    ComPtr<IUnknown> firstIdentity;
    ASSERT_EQ(first->QueryInterface(IID_IUnknown, firstIdentity.putVoid()), S_OK);
    EXPECT_EQ(firstIdentity.get(), second.get());
}

TEST_F(ModuleTest, ClassObjectRequestErrors) {
    // A non-null start value shows that a failing call clears the output pointer.
    void *object = reinterpret_cast<void *>(1);
    // An interface id is a well-formed GUID but no class of this DLL, so the class is refused
    // before the interface matters.
    EXPECT_EQ(dll.getClassObject(IID_IContextMenu, IID_IClassFactory, &object),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(dll.getClassObject(CLSID_TarvelloShellExt, IID_IClassFactory, nullptr), E_POINTER);
    object = reinterpret_cast<void *>(1);
    EXPECT_EQ(dll.getClassObject(CLSID_TarvelloShellExt, IID_IContextMenu, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    // None of the failed requests may leave a reference behind.
    EXPECT_EQ(dll.canUnloadNow(), S_OK);
}

TEST_F(ModuleTest, CreateInstanceErrors) {
    ComPtr<IClassFactory> factory = ClassObject();
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);
    void *object = reinterpret_cast<void *>(1);
    // Asked for an interface it lacks, the new instance is destroyed at once.
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    factory.reset();
    // Also shows that the instance made for the refused interface no longer counts.
    EXPECT_EQ(dll.canUnloadNow(), S_OK);
}

// A controlling object that hands every request for IContextMenu3 to its inner object.
class Outer final : public IUnknown {
  public:
    IFACEMETHODIMP QueryInterface(REFIID riid, void **ppv) override {
        // The outer object answers for IUnknown itself, which makes it the identity of the whole
        // aggregate; all other requests go to the inner object.
        if (IsEqualIID(riid, IID_IUnknown)) {
            *ppv = static_cast<IUnknown *>(this);
            AddRef();
            return S_OK;
        }
        return inner ? inner->QueryInterface(riid, ppv) : E_NOINTERFACE;
    }
    // Only counts and never deletes, because the object lives on the test's stack. The count
    // starts at 1 for the test itself.
    IFACEMETHODIMP_(ULONG) AddRef() override { return ++refs; }
    IFACEMETHODIMP_(ULONG) Release() override { return --refs; }

    ULONG refs = 1;
    ComPtr<IUnknown> inner;
};

TEST_F(ModuleTest, AggregationOnlyThroughIUnknown) {
    Outer outer;
    ComPtr<IClassFactory> factory = ClassObject();
    void *object = reinterpret_cast<void *>(1);
    // An aggregated object may be created only through IUnknown, since that is the one pointer
    // with which the outer object controls the inner object's own lifetime.
    EXPECT_EQ(factory->CreateInstance(&outer, IID_IContextMenu3, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, nullptr);
    ASSERT_EQ(factory->CreateInstance(&outer, IID_IUnknown, outer.inner.putVoid()), S_OK);
    ASSERT_NE(outer.inner.get(), static_cast<IUnknown *>(&outer));

    // The inner object's interfaces speak for the outer object.
    ComPtr<IContextMenu3> menu;
    ASSERT_EQ(outer.QueryInterface(IID_IContextMenu3, menu.putVoid()), S_OK);
    // The reference to the menu interface is counted on the outer object, raising it from 1 to 2;
    // releasing menu brings it back to 1.
    EXPECT_EQ(outer.refs, 2u);
    ComPtr<IUnknown> identity;
    ASSERT_EQ(menu->QueryInterface(IID_IUnknown, identity.putVoid()), S_OK);
    EXPECT_EQ(identity.get(), static_cast<IUnknown *>(&outer));
    identity.reset();
    menu.reset();
    EXPECT_EQ(outer.refs, 1u);

    factory.reset();
    // The class object is gone, so the inner instance alone holds the module. Releasing the outer
    // object's pointer to it then destroys it.
    EXPECT_EQ(dll.canUnloadNow(), S_FALSE);
    outer.inner.reset();
    EXPECT_EQ(dll.canUnloadNow(), S_OK);
}

// Which interfaces share a pointer: the dual one, the init one, the menu one.
struct InterfaceCase {
    // The group is an index into groupPointer in QueryInterfaceTable; a new group needs a larger
    // array there.
    const IID *iid;
    const char *name;
    int group;
};

const InterfaceCase kInterfaces[] = {
    {&IID_IUnknown, "IUnknown", 0},           {&IID_ITarvelloShellExt, "ITarvelloShellExt", 0},
    {&IID_IDispatch, "IDispatch", 0},         {&IID_IShellExtInit, "IShellExtInit", 1},
    {&IID_IContextMenu, "IContextMenu", 2},   {&IID_IContextMenu2, "IContextMenu2", 2},
    {&IID_IContextMenu3, "IContextMenu3", 2},
};

TEST_F(ModuleTest, QueryInterfaceTable) {
    ComPtr<IUnknown> instance;
    ASSERT_EQ(ClassObject()->CreateInstance(nullptr, IID_IUnknown, instance.putVoid()), S_OK);
    void *groupPointer[3] = {};
    for (const InterfaceCase &c : kInterfaces) {
        SCOPED_TRACE(c.name);
        ComPtr<IUnknown> pointer;
        ASSERT_EQ(instance->QueryInterface(*c.iid, pointer.putVoid()), S_OK);
        // The first interface of a group sets the address that the others must match. Its
        // reference ends with the round, but instance keeps the object alive and the stored value
        // is only compared.
        if (!groupPointer[c.group])
            groupPointer[c.group] = pointer.get();
        EXPECT_EQ(pointer.get(), groupPointer[c.group]);
        ComPtr<IUnknown> identity;
        ASSERT_EQ(pointer->QueryInterface(IID_IUnknown, identity.putVoid()), S_OK);
        // Whichever interface the question is put to, IUnknown has to lead back to the same
        // pointer.
        EXPECT_EQ(identity.get(), instance.get());
    }
    EXPECT_NE(groupPointer[0], groupPointer[1]);
    EXPECT_NE(groupPointer[1], groupPointer[2]);

    for (const IID *other : {&IID_IClassFactory, &IID_IShellFolder, &IID_IPersistFile}) {
        void *object = reinterpret_cast<void *>(1);
        EXPECT_EQ(instance->QueryInterface(*other, &object), E_NOINTERFACE);
        EXPECT_EQ(object, nullptr);
    }
    EXPECT_EQ(instance->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

TEST_F(ModuleTest, DispatchCountsOneTypeInfo) {
    ComPtr<IDispatch> dispatch;
    ASSERT_EQ(ClassObject()->CreateInstance(nullptr, IID_IDispatch, dispatch.putVoid()), S_OK);
    UINT count = 0;
    EXPECT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    ITypeInfo *info = reinterpret_cast<ITypeInfo *>(1);
    // With a count of 1 the only valid index is 0, so 1 is the first one out of range.
    EXPECT_EQ(dispatch->GetTypeInfo(1, 0, &info), DISP_E_BADINDEX);
    EXPECT_EQ(info, nullptr);
}

} // namespace
