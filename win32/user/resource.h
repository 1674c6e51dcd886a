// The program's resources: compiled tables registered per module, found by type, name and language.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>
#include <string_view>

namespace win32 {

// The instance handle start-up passes to WinMain; the program's compiled resources belong to it.
HINSTANCE ProgramInstance();

}  // namespace win32

namespace win32::user {

// A resource type or name: an ordinal, or an upper-case string when `name` is not empty.
struct ResourceId {
    WORD ordinal = 0;
    std::string_view name;
};

// One entry of a compiled table, in the platform's binary format; the bytes live for the process.
struct Resource {
    ResourceId type;
    ResourceId name;
    LANGID language = 0;
    std::span<const unsigned char> bytes;
};

// Adds a table to a module. The build registers the program's own table with ProgramInstance()
// before main runs; any other handle serves as a module of its own.
void RegisterResources(HINSTANCE module, std::span<const Resource> table);

// The language the layer prefers: English (United States).
inline constexpr LANGID kUserLanguage = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// The resource's bytes, or an empty span. `type` and `name` are MAKEINTRESOURCE numbers, strings
// (compared without case) or "#123". Among languages it takes, in this order, the one asked for,
// one of the same primary language, the neutral one, and otherwise the lowest language id, so
// that a resource present in one language is found whatever the language.
std::span<const std::byte> FindResourceBytes(HINSTANCE module, LPCSTR type, LPCSTR name,
                                             LANGID language = kUserLanguage);

}  // namespace win32::user
