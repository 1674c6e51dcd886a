// How the compiler reads the script, its headers and the files it embeds: from disk, or from memory
// when a test or a fuzzer drives it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace rc {

using FileReader = std::function<std::optional<std::string>(const std::filesystem::path&)>;

std::optional<std::string> ReadDiskFile(const std::filesystem::path& path);

}  // namespace rc
