// Storage for the identities of tarvello-ext.
#include <oaidl.h>
#include <ocidl.h>
#include <shlobj.h>

#include <initguid.h>

#include "tarvelloext.h"

// {67523DBA-B4C2-4A3D-B026-9B4186E30825}
extern "C" const GUID APPID_TarvelloExt = {
    0x67523dba, 0xb4c2, 0x4a3d, {0xb0, 0x26, 0x9b, 0x41, 0x86, 0xe3, 0x08, 0x25}};
