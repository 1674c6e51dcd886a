// The registry value store: typed named values under two keys of HKEY_LOCAL_MACHINE.
//
//   WriteRegistryString   "SOFTWARE\K00"      created when missing    REG_SZ
//   ReadRegistryString    "SOFTWARE\PELVOX"   opened, never created   REG_SZ expected
//   WriteRegistryDword    "SOFTWARE\PELVOX"   created when missing    REG_DWORD
//   ReadRegistryDword     "SOFTWARE\PELVOX"   opened, never created   REG_DWORD expected
// A writer creates its key, with any key above it, when it is missing.
//
// Every operation runs the same frame:
//   1. build the key path from the operation's key;
//   2. start from the empty key handle (the readers also set their kind and size words);
//   3. create (writers) or open (readers) the key, whose code becomes the status;
//   4. only when that succeeded, make the one value call, whose code replaces the status;
//   5. form the result from the status, the readers' diagnostics coming while the key is open;
//   6. close the key on every path, also when it never opened, ignoring the close's result;
//   7. return, the key path string ending with the frame.
// Nothing lives on from one call to the next and nothing is locked: two calls at once meet only in
// the registry itself.
//
// Failure shows in the result alone: FALSE from the writers, REGISTRY_READ_FAILED from the
// readers. The readers open their key for reading only, so that an account that may read the key
// but not write it still reads; the writers ask for every right.
//
// Diagnostics of a debug build, none of which stops the operation (a report names this file and the
// line of its ASSERT):
//   string read, value of another kind than REG_SZ      report
//   string read, value longer than the buffer           trace "Value Data Overflow", report
//   string read, key or value not found                 trace "Entry Not found", report
//   string read, any other refusal                      trace with the code, report
//   DWORD read, value of another kind than REG_DWORD    report
// The DWORD reader's failures are silent.

#include <afx.h>  // first: MFC brings in the platform's headers itself

#include "registry/registry.h"

#include <string.h>

#ifdef _DEBUG
#undef THIS_FILE
static char THIS_FILE[] = __FILE__;
#endif

// The string writer keeps its values under a key of its own: a string it stores is not where the
// string reader looks. The other three operations share the program's key.
static const TCHAR StringWriterKey[] = "SOFTWARE\\K00";
static const TCHAR ValueKey[] = "SOFTWARE\\PELVOX";

// Copies the value into the caller's buffer of size bytes exactly as stored, adding no terminator
// (a string stored with its NUL arrives with it, counted), and returns the number of bytes it
// holds. A value of another kind is read all the same. A value longer than the buffer, a missing
// key or value and any other refusal give REGISTRY_READ_FAILED, each with its own trace line and
// report.
DWORD ReadRegistryString(LPCTSTR name, LPBYTE buffer, DWORD size) {
    CString keyPath(ValueKey);
    HKEY key = NULL;
    DWORD kind = 0;
    DWORD length = size;  // the query leaves the value's size here
    LONG status = RegOpenKeyEx(HKEY_LOCAL_MACHINE, keyPath, 0, KEY_READ, &key);
    if (status == ERROR_SUCCESS) {
        status = RegQueryValueEx(key, name, NULL, &kind, buffer, &length);
    }

    // On failure the buffer holds nothing that may be relied on.
    DWORD result = REGISTRY_READ_FAILED;
    switch (status) {
        case ERROR_SUCCESS:
            result = length;
            ASSERT(kind == REG_SZ);
            break;

        case ERROR_MORE_DATA:
            // The value is longer than the buffer. The size it would need is dropped: the result says
            // only that the read failed, and the trace line tells an overflow from a missing value,
            // which fails alike.
            TRACE("Registry Error Reading \"%s\", Value Data Overflow\n", name);
            ASSERT(FALSE);
            break;

        case ERROR_FILE_NOT_FOUND:
            // From the open, when the key is missing (readers never create it), or from the query, when
            // no value of that name exists.
            TRACE("Registry Error Reading \"%s\", Entry Not found\n", name);
            ASSERT(FALSE);
            break;

        default:
            TRACE("Registry Error %ld Reading \"%s\"\n", (long)status, name);
            ASSERT(FALSE);
            break;
    }
    // Closed on every path, also when the open failed: the handle is then the null one, whose
    // close is refused harmlessly.
    RegCloseKey(key);
    return result;
}

// The writers' frame: creates the key when it is missing (or opens it), stores one value of the
// given kind and closes the key again. Returns TRUE when the value was stored, FALSE when the key
// could not be created or the value not stored; the writers' failures are silent, with no trace
// and no report. A stored value replaces one of the same name, whatever its kind. Missing data is
// refused once the key is there, without a call to store it.
static BOOL WriteRegistryValue(LPCTSTR keyLiteral, LPCTSTR name, DWORD kind, const BYTE* data, DWORD size) {
    CString keyPath(keyLiteral);
    HKEY key = NULL;
    // Whether the key was created or opened is not looked at.
    DWORD disposition;
    LONG status = RegCreateKeyEx(HKEY_LOCAL_MACHINE, keyPath, 0, NULL, REG_OPTION_NON_VOLATILE,
                                 KEY_ALL_ACCESS, NULL, &key, &disposition);
    if (status == ERROR_SUCCESS) {
        status = data ? RegSetValueEx(key, name, 0, kind, data, size) : ERROR_INVALID_PARAMETER;
    }
    BOOL result = status == ERROR_SUCCESS ? TRUE : FALSE;
    // On every path, as in the readers.
    RegCloseKey(key);
    return result;
}

// Stores the text with its terminating NUL, strlen(text) + 1 bytes, as a REG_SZ value; the empty
// string is the single NUL. A null text stores nothing and gives FALSE. The name and the text go to
// the registry unchanged.
BOOL WriteRegistryString(LPCTSTR name, LPCTSTR text) {
    DWORD size = text ? (DWORD)strlen(text) + 1 : 0;
    return WriteRegistryValue(StringWriterKey, name, REG_SZ, (const BYTE*)text, size);
}

// Stores the value as a REG_DWORD, 4 bytes least significant first on every target the program
// runs on. A stored 0x80000000 reads back like a failed read: the readers' failure value is a
// value this writer can store.
BOOL WriteRegistryDword(LPCTSTR name, DWORD value) {
    return WriteRegistryValue(ValueKey, name, REG_DWORD, (const BYTE*)&value, sizeof value);
}

// Reads up to 4 bytes into the destination word, or into a word of its own when none is given, and
// returns that word. A value of another kind is read all the same; one of fewer than 4 bytes leaves
// the bytes it does not cover as they were, and one longer than 4 bytes fails. Every failure gives
// REGISTRY_READ_FAILED silently: no trace, no report. The word of its own starts at 0, so that a
// short value read without a destination gives a defined result. A null destination gives the
// same result as a destination. A REG_BINARY value of exactly 4 bytes reads least significant
// byte first, like a REG_DWORD.
DWORD ReadRegistryDword(LPCTSTR name, DWORD* destination) {
    CString keyPath(ValueKey);
    HKEY key = NULL;
    DWORD kind = 0;
    // The query copies at most 4 bytes, a longer value giving ERROR_MORE_DATA, and leaves the
    // value's size here.
    DWORD length = 4;
    DWORD ownWord = 0;
    // The caller's word when one is given, else the operation's own.
    DWORD* word = destination ? destination : &ownWord;
    LONG status = RegOpenKeyEx(HKEY_LOCAL_MACHINE, keyPath, 0, KEY_READ, &key);
    if (status == ERROR_SUCCESS) {
        status = RegQueryValueEx(key, name, NULL, &kind, (LPBYTE)word, &length);
    }

    // On failure the destination holds nothing that may be relied on.
    DWORD result = REGISTRY_READ_FAILED;
    if (status == ERROR_SUCCESS) {
        result = *word;
        ASSERT(kind == REG_DWORD);
    }
    RegCloseKey(key);
    return result;
}
