// Small owners for Win32 handles and COM pointers, so that every early
// return releases what was taken.
#pragma once

#include <windows.h>

#include <objbase.h>
#include <utility>

// Owns one value of type T. Traits supplies the empty value and the call that closes a held one.
// Copying is deleted because two owners would close the same handle twice; ownership moves through
// release().
template <typename T, typename Traits> class UniqueResource {
  public:
    UniqueResource() = default;
    explicit UniqueResource(T value) : m_value(value) {}
    ~UniqueResource() { reset(); }
    UniqueResource(const UniqueResource &) = delete;
    UniqueResource &operator=(const UniqueResource &) = delete;
    // release() leaves other holding the empty value, so its destructor closes nothing.
    UniqueResource(UniqueResource &&other) noexcept : m_value(other.release()) {}
    UniqueResource &operator=(UniqueResource &&other) noexcept {
        if (this != &other)
            reset(other.release());
        return *this;
    }

    T get() const { return m_value; }
    // For out parameters. The held value is closed before the address is handed out, so the callee
    // writes into an empty slot and a call that fails without writing leaves this object empty.
    T *put() {
        reset();
        return &m_value;
    }
    T release() { return std::exchange(m_value, Traits::invalid()); }
    // The new value is stored before the old one is closed. Don't pass the value already held: it
    // would be closed and still kept here.
    void reset(T value = Traits::invalid()) {
        T old = std::exchange(m_value, value);
        if (old != Traits::invalid())
            Traits::close(old);
    }
    explicit operator bool() const { return m_value != Traits::invalid(); }

  private:
    T m_value = Traits::invalid();
};

// For handle kinds whose failure value is null. Close is a template argument, so the owner stores
// nothing beside the handle; the result of closing is dropped.
template <typename T, auto Close> struct NullHandleTraits {
    static T invalid() { return nullptr; }
    static void close(T value) { Close(value); }
};

// CreateFileW reports failure as INVALID_HANDLE_VALUE, not null, so file handles need their own
// empty value. A null in a UniqueFile would count as held.
struct FileHandleTraits {
    static HANDLE invalid() { return INVALID_HANDLE_VALUE; }
    static void close(HANDLE value) { CloseHandle(value); }
};

inline void DeleteGdiObject(HGDIOBJ object) {
    DeleteObject(object);
}
inline void FreeLocal(HLOCAL memory) {
    LocalFree(memory);
}

using UniqueFile = UniqueResource<HANDLE, FileHandleTraits>;
using UniqueHandle = UniqueResource<HANDLE, NullHandleTraits<HANDLE, CloseHandle>>;
using UniqueKey = UniqueResource<HKEY, NullHandleTraits<HKEY, RegCloseKey>>;
using UniqueLibrary = UniqueResource<HMODULE, NullHandleTraits<HMODULE, FreeLibrary>>;
using UniqueIcon = UniqueResource<HICON, NullHandleTraits<HICON, DestroyIcon>>;
using UniqueBitmap = UniqueResource<HBITMAP, NullHandleTraits<HBITMAP, DeleteGdiObject>>;
using UniqueMemoryDC = UniqueResource<HDC, NullHandleTraits<HDC, DeleteDC>>;
using UniqueMenu = UniqueResource<HMENU, NullHandleTraits<HMENU, DestroyMenu>>;
using UniqueLocal = UniqueResource<HLOCAL, NullHandleTraits<HLOCAL, FreeLocal>>;

// GetProcAddress with the function's real type.
template <typename Fn> Fn GetProcAs(HMODULE module, const char *name) {
    FARPROC proc = GetProcAddress(module, name);
    // The step through void (*)() keeps compilers from warning about a cast between unrelated
    // function types. A missing export stays null, so callers test the result before calling it.
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(proc));
}

// A DC fetched with GetDC, given back with ReleaseDC.
class WindowDC {
  public:
    // A null window gives the DC of the whole screen. The window is kept because ReleaseDC needs
    // the same one.
    explicit WindowDC(HWND window) : m_window(window), m_dc(GetDC(window)) {}
    ~WindowDC() {
        if (m_dc)
            ReleaseDC(m_window, m_dc);
    }
    WindowDC(const WindowDC &) = delete;
    WindowDC &operator=(const WindowDC &) = delete;
    HDC get() const { return m_dc; }
    explicit operator bool() const { return m_dc != nullptr; }

  private:
    HWND m_window;
    HDC m_dc;
};

// Selects an object into a DC and puts the previous one back.
class SelectedObject {
  public:
    // Declare this after the owners of both the DC and the object. Destruction runs in reverse, so
    // the old object is back in place before either is deleted; GDI does not delete a bitmap that
    // is still selected.
    SelectedObject(HDC dc, HGDIOBJ object) : m_dc(dc), m_old(SelectObject(dc, object)) {}
    ~SelectedObject() {
        if (m_old && m_old != HGDI_ERROR)
            SelectObject(m_dc, m_old);
    }
    SelectedObject(const SelectedObject &) = delete;
    SelectedObject &operator=(const SelectedObject &) = delete;
    explicit operator bool() const { return m_old && m_old != HGDI_ERROR; }

  private:
    HDC m_dc;
    HGDIOBJ m_old;
};

// Holds one reference of a COM interface.
template <typename T> class ComPtr {
  public:
    ComPtr() = default;
    ComPtr(const ComPtr &other) : m_ptr(other.m_ptr) {
        if (m_ptr)
            m_ptr->AddRef();
    }
    ComPtr(ComPtr &&other) noexcept : m_ptr(std::exchange(other.m_ptr, nullptr)) {}
    ~ComPtr() { reset(); }
    // Taking other by value makes one operator serve copy and move. After the swap the parameter
    // holds the old pointer and releases it on return; self-assignment works because the copy took
    // its own reference first.
    ComPtr &operator=(ComPtr other) noexcept {
        std::swap(m_ptr, other.m_ptr);
        return *this;
    }

    T *get() const { return m_ptr; }
    T *operator->() const { return m_ptr; }
    // Releases the held pointer first, so it suits pure out parameters, where the callee hands
    // over a reference, and not in/out ones.
    T **put() {
        reset();
        return &m_ptr;
    }
    void **putVoid() { return reinterpret_cast<void **>(put()); }
    T *detach() { return std::exchange(m_ptr, nullptr); }
    void reset() {
        // The member is cleared before Release, so code that runs during Release and looks here
        // finds null.
        if (T *old = std::exchange(m_ptr, nullptr))
            old->Release();
    }
    explicit operator bool() const { return m_ptr != nullptr; }

  private:
    T *m_ptr = nullptr;
};

// Holds a critical section for the lifetime of a scope.
class CriticalSectionLock {
  public:
    // The section must already be initialised and must outlive the lock. The owning thread may
    // enter it again.
    explicit CriticalSectionLock(CRITICAL_SECTION &section) : m_section(section) {
        EnterCriticalSection(&m_section);
    }
    ~CriticalSectionLock() { LeaveCriticalSection(&m_section); }
    CriticalSectionLock(const CriticalSectionLock &) = delete;
    CriticalSectionLock &operator=(const CriticalSectionLock &) = delete;

  private:
    CRITICAL_SECTION &m_section;
};
