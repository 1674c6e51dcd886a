/*
 * Finds and changes keys and values in the in-memory registry tree. Lookups scan vectors in order
 * and compare names through SameName. The pointers they return lead into those vectors, so adding
 * a sibling can invalidate them.
 */
#include "key.h"

#include <algorithm>
#include <cctype>

namespace win32::advapi {

bool SameName(std::string_view a, std::string_view b) {
    // Names of different length never match, because equal also compares the sizes.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

Key* Key::FindSubkey(std::string_view subkeyName) {
    auto found = std::ranges::find_if(subkeys, [&](const Key& k) { return SameName(k.name, subkeyName); });
    return found == subkeys.end() ? nullptr : &*found;
}

const Key* Key::FindSubkey(std::string_view subkeyName) const {
    // The cast is sound because the other overload changes nothing.
    return const_cast<Key*>(this)->FindSubkey(subkeyName);
}

Key& Key::AddSubkey(std::string subkeyName) {
    // No check for an existing name is made here, so callers look with FindSubkey first.
    Key& subkey = subkeys.emplace_back();
    subkey.name = std::move(subkeyName);
    return subkey;
}

const Value* Key::FindValue(std::string_view valueName) const {
    auto found = std::ranges::find_if(values, [&](const Value& v) { return SameName(v.name, valueName); });
    return found == values.end() ? nullptr : &*found;
}

void Key::SetValue(Value value) {
    auto found = std::ranges::find_if(values, [&](const Value& v) { return SameName(v.name, value.name); });
    if (found == values.end()) {
        values.push_back(std::move(value));
    } else {
        // The stored name keeps its first spelling, as the platform keeps it.
        found->kind = value.kind;
        found->data = std::move(value.data);
    }
}

Key* FindPath(Key& from, const std::vector<std::string>& path) {
    // An empty path returns the starting key itself.
    Key* key = &from;
    for (const std::string& name : path) {
        key = key->FindSubkey(name);
        if (!key) return nullptr;
    }
    return key;
}

}  // namespace win32::advapi
