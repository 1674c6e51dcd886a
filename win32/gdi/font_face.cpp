/*
 * Opens a font face, sizes it once, and turns characters into pixel masks. Open hands the sized
 * face to a FontFace, whose metrics and render read it until the destructor gives it back.
 * FreeType measures in 1/64 pixel, so each figure is rounded to whole pixels on the way out.
 */
#include "font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <mutex>

#include "lasting.h"

namespace win32::gdi {
namespace {

// FreeType's library object is not thread-safe, and faces share it: every FreeType call made
// here runs under this lock. Rendered glyphs are cached by the caller, so it is rarely taken.
std::mutex& FreeTypeLock() {
    static Lasting<std::mutex> lock;
    return *lock;
}

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) std::fprintf(stderr, "vorpek: FreeType could not start\n");
        return l;
    }();
    return library;
}

// Rounds 1/64 pixels up to whole ones: 641 (just over 10 pixels) gives 704 >> 6 = 11.
int Ceil26_6(FT_Pos v) { return static_cast<int>((v + 63) >> 6); }

}  // namespace

struct FontFace::Impl {
    FT_Face face = nullptr;
};

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, int index, double pixelSize) {
    std::lock_guard lock(FreeTypeLock());
    FT_Library library = Library();
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, path.c_str(), index, &face) != 0) {
        std::fprintf(stderr, "vorpek: cannot open the font file \"%s\"; text is drawn without glyphs\n",
                     path.c_str());
        return nullptr;
    }
    // At 72 dpi a point is one pixel, so 12 pixels is passed as 768; width 0 means the same as the
    // height.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64)), 72, 72);
    auto impl = std::make_unique<Impl>();
    impl->face = face;
    return std::unique_ptr<FontFace>(new FontFace(std::move(impl)));
}

FontFace::FontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

FontFace::~FontFace() {
    std::lock_guard lock(FreeTypeLock());
    FT_Done_Face(impl_->face);
}

FaceMetrics FontFace::metrics() const {
    std::lock_guard lock(FreeTypeLock());
    const FT_Size_Metrics& m = impl_->face->size->metrics;
    // The descender is negative below the baseline, so it is negated before rounding up.
    const int ascent = Ceil26_6(m.ascender), descent = Ceil26_6(-m.descender);
    // Rounding the parts separately can exceed the rounded height: 705, 195 and 900 give 12 + 4
    // against 15, hence the floor at 0.
    return {ascent, descent, std::max(0, Ceil26_6(m.height) - ascent - descent), Ceil26_6(m.max_advance)};
}

Glyph FontFace::render(char32_t code) const {
    std::lock_guard lock(FreeTypeLock());
    FT_Face face = impl_->face;
    Glyph glyph;
    // On failure the glyph is empty and has advance 0.
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return glyph;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.mask.resize(static_cast<size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        // Rows lie pitch bytes apart, eight pixels to a byte, leftmost in the high bit: x = 10
        // reads bit 5 of byte 1. Subtracting the bit from 0u spreads a 1 over all 32 bits.
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < glyph.width; ++x)
            glyph.mask[static_cast<size_t>(y) * glyph.width + x] = 0u - ((row[x >> 3] >> (7 - (x & 7))) & 1);
    }
    return glyph;
}

}  // namespace win32::gdi
