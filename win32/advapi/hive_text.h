// The hive's text form: a version line, then one section a key with its values, then an end line.
//
//   VORPEK-HIVE 1
//   [HKEY_LOCAL_MACHINE\SOFTWARE\PELVOX]
//   "Level"=dword:00000004
//   "Name"=sz:"Ann%00"
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Locked] read-only
//   END
//
// A section names its key by its path from a predefined root; keys above it exist implicitly.
// Names and data are bytes: anything outside printable ASCII, the quote or bracket that would end
// them, the path's backslash and the percent sign itself are written %HH. A value is its kind, by
// name (none, sz, expand_sz, binary, dword, multi_sz) or by number, and its bytes in quotes; a
// 4-byte dword may give its number in 8 hex digits instead. Blank lines and lines starting with #
// are ignored, also after the end line. The end line tells a whole file from one cut short at a line
// boundary.
#pragma once

#include "key.h"

#include <optional>
#include <string>
#include <string_view>

namespace win32::advapi {

inline constexpr std::string_view kHiveVersionLine = "VORPEK-HIVE 1";

// The names of the predefined roots, as the hive's sections spell them.
inline constexpr std::string_view kRootNames[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
                                                  "HKEY_LOCAL_MACHINE", "HKEY_USERS"};

// The tree a hive holds: a nameless key whose subkeys are the four predefined roots, in the order
// above, present whether or not they hold anything.
Key EmptyHive();

struct ParsedHive {
    std::optional<Key> tree;  // set only when the whole text parsed
    int errorLine = 0;        // 1-based, when tree is empty
    std::string error;
};

// Parses a whole hive text. Any fault gives no tree at all, never a part of one.
ParsedHive ParseHive(std::string_view text);

std::string FormatHive(const Key& tree);

}  // namespace win32::advapi
