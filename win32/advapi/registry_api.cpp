// RegCreateKeyExA, RegOpenKeyExA, RegQueryValueExA, RegSetValueExA and RegCloseKey over the hive
// file. Every call that looks at keys or values reads the file afresh, so that it sees what other
// processes wrote; a handle keeps the key's path and the rights it was opened with.

#include <windows.h>

#include "hive_file.h"
#include "key.h"
#include "open_keys.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace win32::advapi {
namespace {

// The rights a read-only key grants.
constexpr REGSAM kReadRights = KEY_READ;

// Splits "A\B\C" into its key names; a name left empty is a malformed path.
std::optional<std::vector<std::string>> SplitPath(LPCSTR subKey) {
    std::vector<std::string> names;
    if (!subKey || !*subKey) return names;
    std::string_view rest = subKey;
    for (;;) {
        const std::size_t at = std::min(rest.find('\\'), rest.size());
        if (at == 0) return std::nullopt;
        names.emplace_back(rest.substr(0, at));
        if (at == rest.size()) return names;
        rest.remove_prefix(at + 1);
    }
}

bool Grants(const Key& key, REGSAM access) { return !key.readOnly || (access & ~kReadRights) == 0; }

// Opens or creates subKey below base, in tree; on success path names the key as it is stored.
LONG CreatePath(Key& tree, const OpenKey& base, const std::vector<std::string>& names, REGSAM access,
                std::vector<std::string>& path, bool& created) {
    Key* key = FindPath(tree, base.path);
    if (!key) return ERROR_KEY_DELETED;
    path = base.path;
    created = false;
    for (const std::string& name : names) {
        Key* next = key->FindSubkey(name);
        if (!next) {
            // Creating a subkey is a change to its parent, which a read-only key refuses.
            if (key->readOnly) return ERROR_ACCESS_DENIED;
            next = &key->AddSubkey(name);
            created = true;
        }
        key = next;
        path.push_back(key->name);
    }
    return Grants(*key, access) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

}  // namespace
}  // namespace win32::advapi

using namespace win32::advapi;

LONG WINAPI RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM access,
                            const SECURITY_ATTRIBUTES*, HKEY* result, LPDWORD disposition) {
    if (!result) return ERROR_INVALID_PARAMETER;
    const std::optional<OpenKey> base = LookUpKeyHandle(key);
    if (!base) return ERROR_INVALID_HANDLE;
    const auto names = SplitPath(subKey);
    if (!names || base->path.size() - 1 + names->size() > kMaxKeyDepth) return ERROR_BAD_PATHNAME;

    OpenKey opened{{}, access};
    bool created = false;
    const LONG status =
        UpdateHive([&](Key& tree) { return CreatePath(tree, *base, *names, access, opened.path, created); });
    if (status != ERROR_SUCCESS) return status;
    *result = OpenKeyHandle(std::move(opened));
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return ERROR_SUCCESS;
}

LONG WINAPI RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM access, HKEY* result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    const std::optional<OpenKey> base = LookUpKeyHandle(key);
    if (!base) return ERROR_INVALID_HANDLE;
    const auto names = SplitPath(subKey);
    if (!names) return ERROR_BAD_PATHNAME;

    Key tree;
    if (LONG status = ReadHive(tree); status != ERROR_SUCCESS) return status;
    Key* found = FindPath(tree, base->path);
    if (!found) return ERROR_KEY_DELETED;
    OpenKey opened{base->path, access};
    for (const std::string& name : *names) {
        found = found->FindSubkey(name);
        if (!found) return ERROR_FILE_NOT_FOUND;
        opened.path.push_back(found->name);
    }
    if (!Grants(*found, access)) return ERROR_ACCESS_DENIED;
    *result = OpenKeyHandle(std::move(opened));
    return ERROR_SUCCESS;
}

LONG WINAPI RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size) {
    const std::optional<OpenKey> opened = LookUpKeyHandle(key);
    if (!opened) return ERROR_INVALID_HANDLE;
    if (!(opened->access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    if (data && !size) return ERROR_INVALID_PARAMETER;

    Key tree;
    if (LONG status = ReadHive(tree); status != ERROR_SUCCESS) return status;
    const Key* found = FindPath(tree, opened->path);
    if (!found) return ERROR_KEY_DELETED;
    const Value* value = found->FindValue(name ? name : "");
    if (!value) return ERROR_FILE_NOT_FOUND;

    if (type) *type = value->kind;
    if (!size) return ERROR_SUCCESS;
    const DWORD stored = static_cast<DWORD>(value->data.size());
    if (data) {
        // Too small a buffer is left as it was; the caller learns the size it needs.
        if (*size < stored) {
            *size = stored;
            return ERROR_MORE_DATA;
        }
        // The bytes exactly as stored: a string kept without its NUL gets none, and the buffer past
        // the value is left alone.
        std::ranges::copy(value->data, data);
    }
    *size = stored;
    return ERROR_SUCCESS;
}

LONG WINAPI RegSetValueExA(HKEY key, LPCSTR name, DWORD, DWORD type, const BYTE* data, DWORD size) {
    const std::optional<OpenKey> opened = LookUpKeyHandle(key);
    if (!opened) return ERROR_INVALID_HANDLE;
    if (!(opened->access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    if (!data && size != 0) return ERROR_INVALID_PARAMETER;

    Value value{name ? name : "", type, {}};
    if (size != 0) value.data.assign(data, data + size);
    return UpdateHive([&](Key& tree) {
        Key* found = FindPath(tree, opened->path);
        if (!found) return ERROR_KEY_DELETED;
        // A predefined root is opened with every right, so its own mark is looked at here.
        if (found->readOnly) return ERROR_ACCESS_DENIED;
        found->SetValue(std::move(value));
        return ERROR_SUCCESS;
    });
}

LONG WINAPI RegCloseKey(HKEY key) { return CloseKeyHandle(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE; }
