// Holds a DLL loaded, as Explorer holds the extension once it has shown a menu,
// until the given file exists (or a minute has passed).
#include <windows.h>

int wmain(int argc, wchar_t **argv) {
    if (argc != 3)
        return 2;
    const HMODULE dll = LoadLibraryW(argv[1]);
    if (!dll)
        return 1;
    for (int i = 0; i < 600 && GetFileAttributesW(argv[2]) == INVALID_FILE_ATTRIBUTES; ++i)
        Sleep(100);
    FreeLibrary(dll);
    return 0;
}
