// Little-endian output of resource data: words, double words, UTF-16 strings, names or ordinals.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/rc/script.h"

namespace rc {

class BinaryWriter {
public:
    void Byte(uint8_t value) { bytes_.push_back(value); }
    void Word(uint16_t value);
    void Dword(uint32_t value);
    void Bytes(std::string_view data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
    // Script text is single-byte; each character becomes the UTF-16 unit of the same value.
    void Utf16(std::string_view text);
    void Utf16z(std::string_view text);
    // 0xFFFF and the ordinal, or the name as a UTF-16 string.
    void NameOrOrdinal(const ResourceId& id);
    void AlignDword();
    void OrWord(size_t at, uint16_t bits);
    size_t Size() const { return bytes_.size(); }

    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace rc
