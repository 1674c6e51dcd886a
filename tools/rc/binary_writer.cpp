/*
 * Appends values to one growing byte vector, low byte first; the multi-byte appends go through
 * Word, so it alone decides the byte order.
 */
#include "tools/rc/binary_writer.h"

namespace rc {

void BinaryWriter::Word(uint16_t value) {
    bytes_.push_back(static_cast<uint8_t>(value));
    bytes_.push_back(static_cast<uint8_t>(value >> 8));
}

void BinaryWriter::Dword(uint32_t value) {
    Word(static_cast<uint16_t>(value));
    Word(static_cast<uint16_t>(value >> 16));
}

void BinaryWriter::Utf16(std::string_view text) {
    for (char c : text) {
        Word(static_cast<unsigned char>(c));
    }
}

void BinaryWriter::Utf16z(std::string_view text) {
    Utf16(text);
    Word(0);
}

void BinaryWriter::NameOrOrdinal(const ResourceId& id) {
    if (id.name.empty()) {
        Word(0xFFFF);
        Word(id.ordinal);
    } else {
        Utf16z(id.name);
    }
}

// The boundary counts from the start of this buffer: 10 bytes grow to 12, 12 stay 12.
void BinaryWriter::AlignDword() {
    while (bytes_.size() % 4 != 0) {
        bytes_.push_back(0);
    }
}

// Changes bytes already written, so at + 1 must be below Size().
void BinaryWriter::OrWord(size_t at, uint16_t bits) {
    bytes_[at] |= static_cast<uint8_t>(bits);
    bytes_[at + 1] |= static_cast<uint8_t>(bits >> 8);
}

}  // namespace rc
