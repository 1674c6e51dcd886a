/*
 * Turns a font choice into text metrics, glyphs and coloured cells, each made on first need.
 * Opening the face also settles the metrics unless the choice brings its own, so glyph rendering
 * and derived metrics both go through that step. Glyphs are then kept per character code, and
 * coloured cells are painted from them and kept per colour pair and code.
 */
#include "font.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "font_match.h"

namespace win32::gdi {

TEXTMETRICA CellMetrics(const CellSize& cell) {
    TEXTMETRICA tm{};
    tm.tmAscent = cell.ascent;
    tm.tmDescent = cell.descent;
    tm.tmHeight = cell.ascent + cell.descent;
    tm.tmInternalLeading = cell.internalLeading;
    tm.tmExternalLeading = cell.externalLeading;
    tm.tmAveCharWidth = cell.averageWidth;
    tm.tmMaxCharWidth = cell.maxWidth;
    tm.tmWeight = cell.weight;
    tm.tmDigitizedAspectX = tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x80;
    tm.tmBreakChar = 0x20;
    tm.tmPitchAndFamily = 0x21;  // variable pitch (the bit's name says the opposite), swiss family
    tm.tmCharSet = ANSI_CHARSET;
    return tm;
}

Font::Font(FontChoice choice) : choice_(std::move(choice)) {
    if (choice_.metrics) metrics_ = *choice_.metrics;
}

// Null when no file was matched or opened; that outcome is kept, not retried. The lambda must not
// call metrics() or glyph(), which can come back here and wait on the same once flag.
const FontFace* Font::face() const {
    std::call_once(opened_, [this] {
        std::optional<FontFile> file =
            choice_.file.empty() ? MatchFont(choice_.family, choice_.weight) : FontFile{choice_.file, 0};
        if (file) face_ = FontFace::Open(file->path, file->index, choice_.pixelSize);
        if (choice_.metrics) return;
        // Without a face the cell is sized from the em alone, in the proportions of a sans face.
        const FaceMetrics fallback{static_cast<int>(std::ceil(choice_.pixelSize * 0.93)),
                                   static_cast<int>(std::ceil(choice_.pixelSize * 0.24)), 0,
                                   static_cast<int>(std::ceil(choice_.pixelSize))};
        const FaceMetrics m = face_ ? face_->metrics() : fallback;
        const int average =
            face_ ? face_->render(U'x').advance : static_cast<int>(std::lround(choice_.pixelSize / 2));
        // The part of the cell beyond the em, never negative: a 12 pixel em without a face gives
        // ascent 12 and descent 3, so 15 - 12 = 3.
        const int internalLeading =
            std::max(0, m.ascent + m.descent - static_cast<int>(std::lround(choice_.pixelSize)));
        metrics_ = CellMetrics(
            {m.ascent, m.descent, internalLeading, m.lineGap, average, m.maxAdvance, choice_.weight});
    });
    return face_.get();
}

const TEXTMETRICA& Font::metrics() const {
    // Metrics that came with the choice were copied by the constructor, so asking for them opens
    // no file.
    if (!choice_.metrics) face();
    return metrics_;
}

const Glyph& Font::glyph(unsigned char code) const {
    // Pairs with the release store below: a thread that sees the pointer also sees the finished
    // glyph, without the lock.
    if (const Glyph* g = glyphs_[code].load(std::memory_order_acquire)) return *g;
    const FontFace* f = face();
    std::lock_guard lock(renderLock_);
    // Another thread may have rendered it while this one waited for the lock.
    if (!rendered_[code]) {
        // Without a face every character is an empty cell of the average width.
        auto g = std::make_unique<Glyph>(f ? f->render(code) : Glyph{});
        if (!f) g->advance = metrics_.tmAveCharWidth;
        rendered_[code] = std::move(g);
        glyphs_[code].store(rendered_[code].get(), std::memory_order_release);
    }
    return *rendered_[code];
}

int Font::extent(std::string_view text) const {
    int width = 0;
    for (unsigned char c : text) width += glyph(c).advance;
    return width;
}

const uint32_t* Font::opaqueCell(unsigned char code, uint32_t ink, uint32_t back) const {
    if (const uint32_t* cell = cells_.find(ink, back, code)) return cell;
    const Glyph& g = glyph(code);
    const TEXTMETRICA& tm = metrics();
    // The cell row of the glyph's first row: ascent 12 and top 9 give row 3.
    const int top = tm.tmAscent - g.top;
    if (g.width > 0 &&
        (g.left < 0 || g.left + g.width > g.advance || top < 0 || top + g.height > tm.tmHeight))
        return nullptr;
    // One element at least, so that a cell of no width still has an address.
    std::vector<uint32_t> pixels(std::max<size_t>(1, static_cast<size_t>(g.advance) * tm.tmHeight), back);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.mask[static_cast<size_t>(y) * g.width + x])
                pixels[static_cast<size_t>(top + y) * g.advance + g.left + x] = ink;
    return cells_.add(ink, back, code, std::move(pixels));
}

}  // namespace win32::gdi
