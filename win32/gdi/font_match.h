// Finds the font file that fontconfig offers for a family and a weight.
#pragma once

#include <optional>
#include <string>

namespace win32::gdi {

struct FontFile {
    std::string path;
    int index = 0;
};

// The closest installed match, or nothing (said on stderr) when fontconfig has no font at all.
std::optional<FontFile> MatchFont(const std::string& family, int weight);

}  // namespace win32::gdi
