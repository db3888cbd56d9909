// Puts a function of our own in the import table of the test program in place of a
// system function, so a test sees every call that the extension's code makes to it.
#pragma once

#include <windows.h>

class ImportHook {
  public:
    ImportHook(const char *dll, const char *function, void *replacement)
        : m_slot(Slot(dll, function)) {
        if (m_slot)
            m_original = Write(replacement);
    }
    ~ImportHook() {
        if (m_slot)
            Write(m_original);
    }
    ImportHook(const ImportHook &) = delete;
    ImportHook &operator=(const ImportHook &) = delete;

    // The system function, for the replacement to pass calls on to; null when
    // the program does not import it.
    void *Original() const { return m_original; }

  private:
    static void **Slot(const char *dll, const char *function) {
        auto *base = reinterpret_cast<BYTE *>(GetModuleHandleW(nullptr));
        auto *nt = reinterpret_cast<IMAGE_NT_HEADERS *>(
            base + reinterpret_cast<IMAGE_DOS_HEADER *>(base)->e_lfanew);
        const DWORD imports =
            nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
        auto *module = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR *>(base + imports);
        for (; module->Name; ++module)
            if (!lstrcmpiA(reinterpret_cast<const char *>(base + module->Name), dll))
                return SlotIn(base, *module, function);
        return nullptr;
    }

    // The names and the addresses of a module's imports are two tables in step.
    static void **SlotIn(BYTE *base, const IMAGE_IMPORT_DESCRIPTOR &module, const char *function) {
        auto *name = reinterpret_cast<IMAGE_THUNK_DATA *>(base + module.OriginalFirstThunk);
        auto *address = reinterpret_cast<IMAGE_THUNK_DATA *>(base + module.FirstThunk);
        for (; name->u1.AddressOfData; ++name, ++address) {
            if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal))
                continue;
            auto *byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME *>(base + name->u1.AddressOfData);
            if (!lstrcmpA(reinterpret_cast<const char *>(byName->Name), function))
                return reinterpret_cast<void **>(&address->u1.Function);
        }
        return nullptr;
    }

    // Returns what the slot held.
    void *Write(void *function) {
        DWORD protection = 0;
        VirtualProtect(m_slot, sizeof(void *), PAGE_READWRITE, &protection);
        void *old = *m_slot;
        *m_slot = function;
        VirtualProtect(m_slot, sizeof(void *), protection, &protection);
        return old;
    }

    void **m_slot;
    void *m_original = nullptr;
};
