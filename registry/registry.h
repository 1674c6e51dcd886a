// The registry value store: typed named values under the program's keys of HKEY_LOCAL_MACHINE.
// Each operation opens or creates its key, handles one value and closes the key again.
#pragma once

#include <windows.h>

// What the readers return when they fail. A stored DWORD of this value reads like a failure.
#define REGISTRY_READ_FAILED ((DWORD)0x80000000)

// Stores text, with its NUL, as a REG_SZ value under "SOFTWARE\K00". Returns TRUE when stored.
BOOL WriteRegistryString(LPCTSTR name, LPCTSTR text);

// Copies the value under "SOFTWARE\PELVOX" into buffer, exactly as stored, and returns its size in
// bytes; REGISTRY_READ_FAILED when the key or the value is missing or does not fit in size bytes.
DWORD ReadRegistryString(LPCTSTR name, LPBYTE buffer, DWORD size);

// Stores value as a REG_DWORD value under "SOFTWARE\PELVOX". Returns TRUE when stored.
BOOL WriteRegistryDword(LPCTSTR name, DWORD value);

// Returns the 32-bit value under "SOFTWARE\PELVOX", also left in *destination when that is given;
// REGISTRY_READ_FAILED when the key or the value is missing or is longer than 4 bytes.
DWORD ReadRegistryDword(LPCTSTR name, DWORD* destination);
