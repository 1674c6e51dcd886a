// Opaque text cells ready to copy: each glyph already inked over its background, one cell of
// the glyph's advance by the font's height, for the few colour pairs a program writes in. Text
// drawn with them is a row copy per glyph instead of a fill followed by a masked blend.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace win32::gdi {

class TextCells {
public:
    // The cell of `code` in ink on back, or nullptr when none was added. Lock-free.
    const uint32_t* find(uint32_t ink, uint32_t back, unsigned char code) const;

    // Keeps `pixels` as the cell of `code` in ink on back and returns it, or returns nullptr when
    // every colour pair is taken by others: such text is drawn the long way.
    const uint32_t* add(uint32_t ink, uint32_t back, unsigned char code, std::vector<uint32_t> pixels);

private:
    struct Colours {
        uint32_t ink, back;
        std::array<std::vector<uint32_t>, 256> kept;  // written under lock_ only
        std::array<std::atomic<const uint32_t*>, 256> cells{};
    };
    // Programs write text in a handful of colour pairs; more than this take the long way.
    static constexpr size_t kPairs = 8;

    const Colours* pair(uint32_t ink, uint32_t back) const;

    std::mutex lock_;
    std::array<std::unique_ptr<Colours>, kPairs> owned_;  // written under lock_ only
    std::array<std::atomic<const Colours*>, kPairs> pairs_{};
};

}  // namespace win32::gdi
