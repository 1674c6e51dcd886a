// Reads the little-endian fields of a compiled resource. A read past the end yields zeros and marks
// the reader failed, so that a parser checks once, at its end, whether the resource was whole.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>
#include <string>

namespace win32::user {

class ResourceReader {
public:
    explicit ResourceReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    bool Failed() const { return failed_; }
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    size_t Position() const { return pos_; }

    BYTE Byte() { return static_cast<BYTE>(Unsigned(1)); }
    WORD Word() { return static_cast<WORD>(Unsigned(2)); }
    DWORD Dword() { return static_cast<DWORD>(Unsigned(4)); }
    short Short() { return static_cast<short>(Word()); }

    // Resource text is UTF-16; the program's is single-byte: units above 0xFF become '?'.
    static char Narrow(WORD unit) { return unit <= 0xFF ? static_cast<char>(unit) : '?'; }

    // A NUL-terminated UTF-16 string, as single-byte text.
    std::string Text() {
        std::string text;
        for (WORD unit = Word(); unit != 0 && !failed_; unit = Word()) {
            text += Narrow(unit);
        }
        return text;
    }

    // The sz_Or_Ord field of templates: 0xFFFF and an ordinal, or a string (empty: none).
    void TextOrOrdinal(WORD& ordinal, std::string& text) {
        if (Peek() == 0xFFFF) {
            Word();
            ordinal = Word();
        } else {
            text = Text();
        }
    }

    void Skip(size_t count) {
        failed_ = failed_ || count > bytes_.size() - std::min(pos_, bytes_.size());
        pos_ += count;
    }
    void AlignDword() { Skip((4 - pos_ % 4) % 4); }

private:
    WORD Peek() const {
        return pos_ + 1 < bytes_.size() ? static_cast<WORD>(std::to_integer<unsigned>(bytes_[pos_]) |
                                                            std::to_integer<unsigned>(bytes_[pos_ + 1]) << 8)
                                        : 0;
    }

    DWORD Unsigned(int size) {
        if (failed_ || pos_ + size > bytes_.size()) {
            failed_ = true;
            return 0;
        }
        DWORD value = 0;
        for (int i = size - 1; i >= 0; --i) {
            value = value << 8 | std::to_integer<DWORD>(bytes_[pos_ + i]);
        }
        pos_ += size;
        return value;
    }

    std::span<const std::byte> bytes_;
    size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace win32::user
