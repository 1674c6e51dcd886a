// What the fuzzers and their regression test demand of the two parsers that read files: any input
// gives either a whole result or one error that names a line of the input, never a crash, a hang or
// a partial result. Each check returns an empty string when the input was answered soundly, else
// what was wrong.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/rc/script.h"

namespace vorpek::fuzz {

// Compiles `text` as a script beside the program's own resource script, so that its resource
// header and icon resolve as in the build, with the layer's platform headers on the include path.
// No other file is served. Throws rc::CompileError, whose message starts with ScriptPath().
rc::CompiledScript CompileBesideTheProgram(std::string_view text);
const std::filesystem::path& ScriptPath();

// `text` through CompileBesideTheProgram.
std::string CheckResourceScript(std::string_view text);

// `text` as a hive file. A hive that parses must also come back unchanged through its text form.
std::string CheckHiveText(std::string_view text);

}  // namespace vorpek::fuzz
