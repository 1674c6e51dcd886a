// The registry's tree as it lives in memory: keys holding named values and subkeys.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win32::advapi {

// The platform limits a tree to 512 levels below its root; the limit also bounds recursion over it.
inline constexpr std::size_t kMaxKeyDepth = 512;

// Registry names compare without regard to case (ASCII letters here) and keep the case they were
// created with.
bool SameName(std::string_view a, std::string_view b);

struct Value {
    std::string name;
    DWORD kind = REG_NONE;
    std::vector<BYTE> data;

    bool operator==(const Value&) const = default;
};

struct Key {
    std::string name;
    // A key the current user may read but not write: it grants no right beyond KEY_READ.
    bool readOnly = false;
    std::vector<Value> values;  // in the order they were first set
    std::vector<Key> subkeys;   // in the order they were created

    Key* FindSubkey(std::string_view subkeyName);
    const Key* FindSubkey(std::string_view subkeyName) const;
    Key& AddSubkey(std::string subkeyName);
    const Value* FindValue(std::string_view valueName) const;
    // Replaces the value of that name, or adds it when there is none.
    void SetValue(Value value);

    bool operator==(const Key&) const = default;
};

// Follows a path of key names down from a key; null when a key along it is missing.
Key* FindPath(Key& from, const std::vector<std::string>& path);

}  // namespace win32::advapi
