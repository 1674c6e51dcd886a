// ICON: an .ico file becomes one RT_ICON per image and an RT_GROUP_ICON directory that names them.
#include "tools/rc/binary_writer.h"
#include "tools/rc/statements.h"

namespace rc {
namespace {

constexpr size_t kDirectorySize = 6;
constexpr size_t kEntrySize = 16;
constexpr uint32_t kBitmapHeaderSize = 40;

// Builds a little-endian number from the highest byte down, so the bytes 02 01 read as two bytes
// give 0x0102. It checks no bounds; the callers below make sure first that at + bytes lies within
// data.
uint32_t Read(std::string_view data, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(data[at + i]);
    }
    return value;
}

}  // namespace

// Draws one ordinal per image from nextOrdinal, a reference, so the numbering goes on where an
// earlier call left off. The group comes last in the result, once the ordinals it lists are known.
std::vector<CompiledResource> CompileIcon(const ResourceId& name, uint16_t language, std::string_view file,
                                          uint16_t& nextOrdinal, const Location& where) {
    if (file.size() < kDirectorySize || Read(file, 0, 2) != 0 || Read(file, 2, 2) != 1) {
        throw CompileError(where, "not an icon file");
    }
    uint16_t count = static_cast<uint16_t>(Read(file, 4, 2));
    // This covers the whole entry table, so the reads inside an entry need no check of their own.
    // Two images need 6 + 2 * 16 = 38 bytes.
    if (count == 0 || file.size() < kDirectorySize + count * kEntrySize) {
        throw CompileError(where, "icon file with a missing or truncated directory");
    }
    std::vector<CompiledResource> resources;
    BinaryWriter group;
    group.Word(0);
    group.Word(1);
    group.Word(count);
    for (uint16_t i = 0; i < count; ++i) {
        size_t entry = kDirectorySize + i * kEntrySize;
        uint32_t size = Read(file, entry + 8, 4);
        uint32_t offset = Read(file, entry + 12, 4);
        // The offset is tested first, because file.size() - offset would wrap around for a larger
        // one. In a file of 1000 bytes, offset 900 with size 200 fails, as 200 > 100.
        if (offset > file.size() || size > file.size() - offset || size == 0) {
            throw CompileError(where, "icon image " + std::to_string(i + 1) + " lies outside the file");
        }
        std::string_view image = file.substr(offset, size);
        uint16_t planes = static_cast<uint16_t>(Read(file, entry + 4, 2));
        uint16_t bitCount = static_cast<uint16_t>(Read(file, entry + 6, 2));
        // The directory of many files leaves these 0; the image's bitmap header has them.
        if (image.size() >= kBitmapHeaderSize && Read(image, 0, 4) == kBitmapHeaderSize) {
            planes = static_cast<uint16_t>(Read(image, 12, 2));
            bitCount = static_cast<uint16_t>(Read(image, 14, 2));
        }
        uint16_t ordinal = nextOrdinal++;
        // An entry takes 14 bytes in the group instead of 16, because the image's 4-byte file
        // offset gives way to its 2-byte ordinal.
        group.Bytes(file.substr(entry, 4));  // width, height, colour count, reserved
        group.Word(planes);
        group.Word(bitCount);
        group.Dword(size);
        group.Word(ordinal);
        resources.push_back(CompiledResource{kIcon, ResourceId{ordinal, {}}, language,
                                             std::vector<uint8_t>(image.begin(), image.end())});
    }
    resources.push_back(CompiledResource{kGroupIcon, name, language, group.Take()});
    return resources;
}

}  // namespace rc
