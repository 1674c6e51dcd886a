/*
 * Runs the resource compiler on scripts held in memory and builds the bytes its results are
 * compared with. A map of files stands in for the disk through the reader option, so an include or
 * icon that is not in the map counts as a missing file. Expected resources are joined from
 * little-endian pieces in the order they have in the binary form.
 */
#include "tests/tools/rc/script_files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rc::testing {

CompiledScript CompileFiles(const std::map<std::string, std::string>& files) {
    CompileOptions options;
    options.includeDirectories = {"include"};
    options.reader = [files](const std::filesystem::path& path) -> std::optional<std::string> {
        // Normalized so that a path such as "./ids.h" finds the key "ids.h".
        auto found = files.find(path.lexically_normal().string());
        return found == files.end() ? std::nullopt : std::optional(found->second);
    };
    return CompileScript("test.rc", options);
}

CompiledScript CompileText(const std::string& script) { return CompileFiles({{"test.rc", script}}); }

const CompiledResource& Only(const CompiledScript& script, uint16_t type) {
    auto count = std::count_if(script.resources.begin(), script.resources.end(),
                               [&](const CompiledResource& r) { return r.type == type; });
    EXPECT_EQ(count, 1) << "resources of type " << type;
    // EXPECT_EQ does not stop the test, so a reference is still needed when nothing matches; being
    // static, this empty resource outlives the call.
    static const CompiledResource none;
    auto found = std::find_if(script.resources.begin(), script.resources.end(),
                              [&](const CompiledResource& r) { return r.type == type; });
    return found == script.resources.end() ? none : *found;
}

std::vector<uint8_t> Words(std::initializer_list<uint16_t> words) {
    std::vector<uint8_t> bytes;
    for (uint16_t word : words) {
        bytes.push_back(static_cast<uint8_t>(word));
        bytes.push_back(static_cast<uint8_t>(word >> 8));
    }
    return bytes;
}

// The high byte is set to zero, so the text must be ASCII.
std::vector<uint8_t> Utf16z(const std::string& text) {
    std::vector<uint8_t> bytes;
    for (char c : text) {
        bytes.push_back(static_cast<uint8_t>(c));
        bytes.push_back(0);
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> bytes;
    for (const std::vector<uint8_t>& part : parts) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}

}  // namespace rc::testing
