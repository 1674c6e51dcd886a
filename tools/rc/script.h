// What the compiler makes of a script: resources in the platform's binary formats.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rc {

// Resource type numbers.
enum ResourceType : uint16_t {
    kIcon = 3,
    kMenu = 4,
    kDialog = 5,
    kString = 6,
    kAccelerator = 9,
    kGroupIcon = 14,
};

// A resource name: an ordinal, or an upper-case string when `name` is not empty.
struct ResourceId {
    uint16_t ordinal = 0;
    std::string name;

    bool operator==(const ResourceId&) const = default;
};

struct CompiledResource {
    uint16_t type = 0;
    ResourceId name;
    uint16_t language = 0;
    std::vector<uint8_t> bytes;
};

struct CompiledScript {
    std::vector<CompiledResource> resources;
    std::vector<std::filesystem::path> dependencies;  // the script and every file it read
};

}  // namespace rc
