// A font as device contexts use it: its text metrics and its glyphs for the 256 Latin-1 codes.
// The font file is found and opened on first need, and each glyph is rendered once.
#pragma once

#include <windows.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "font_face.h"
#include "text_cells.h"

namespace win32::gdi {

struct CellSize {
    int ascent, descent, internalLeading, externalLeading, averageWidth, maxWidth, weight;
};
TEXTMETRICA CellMetrics(const CellSize& cell);

struct FontChoice {
    std::string family;  // the family asked of fontconfig for the glyphs
    int weight = FW_NORMAL;
    double pixelSize = 12;  // em size of the glyphs
    // The cell metrics to report, for faces whose metrics programs rely on; otherwise they come
    // from the font file.
    std::optional<TEXTMETRICA> metrics;
    std::string file;  // a font file to use in place of fontconfig's match
};

class Font {
public:
    explicit Font(FontChoice choice);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const TEXTMETRICA& metrics() const;
    const Glyph& glyph(unsigned char code) const;
    int extent(std::string_view text) const;
    // The glyph of `code` inked on `back`, advance x tmHeight pixels row by row, with its
    // baseline at tmAscent; nullptr when the glyph reaches outside that cell (its pixels then
    // fall in its neighbours' cells) or too many colour pairs are in use.
    const uint32_t* opaqueCell(unsigned char code, uint32_t ink, uint32_t back) const;

private:
    const FontFace* face() const;

    FontChoice choice_;
    mutable std::once_flag opened_;
    mutable std::unique_ptr<FontFace> face_;
    mutable TEXTMETRICA metrics_{};
    mutable std::mutex renderLock_;
    mutable std::array<std::unique_ptr<const Glyph>, 256> rendered_;
    mutable std::array<std::atomic<const Glyph*>, 256> glyphs_{};
    mutable TextCells cells_;
};

}  // namespace win32::gdi
