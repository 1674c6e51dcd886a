// The resource compiler as a library: a script in, its resources in binary form out.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/rc/script.h"
#include "tools/rc/source_files.h"

namespace rc {

// The language of resources before any LANGUAGE statement: English (United States).
inline constexpr uint16_t kDefaultLanguage = 0x0409;

struct CompileOptions {
    std::vector<std::filesystem::path> includeDirectories;
    FileReader reader = ReadDiskFile;
};

// Throws CompileError, whose message reads "file:line: what is wrong".
CompiledScript CompileScript(const std::filesystem::path& script, const CompileOptions& options);

}  // namespace rc
