// Compiles scripts held in memory, so that each test states its whole input.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/rc/compiler.h"

namespace rc::testing {

// `files` maps names to contents; the script is "test.rc" and <...> includes look in "include".
CompiledScript CompileFiles(const std::map<std::string, std::string>& files);
CompiledScript CompileText(const std::string& script);

// The one resource of this type in the result; fails the test when there is not exactly one.
const CompiledResource& Only(const CompiledScript& script, uint16_t type);

// Little-endian words, for writing expected bytes.
std::vector<uint8_t> Words(std::initializer_list<uint16_t> words);
std::vector<uint8_t> Utf16z(const std::string& text);
std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts);

}  // namespace rc::testing
