// Text output and measurement with the font selected in a device context.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "drawing.h"
#include "font.h"

using namespace win32::gdi;
using win32::Rect;

namespace {

// Inks the pixels of the glyph whose bitmap has its top-left corner at (x, y), inside `cell`.
void Blit(const Pixels& px, const Glyph& g, int x, int y, const Rect& cell, uint32_t ink) {
    const Rect r = Rect{x, y, x + g.width, y + g.height}.intersect(cell).intersect(px.clip);
    for (int row = r.top; row < r.bottom; ++row) {
        uint32_t* out = &px.at(r.left, row);
        const uint32_t* mask = &g.mask[static_cast<size_t>(row - y) * g.width + (r.left - x)];
        // Branch-free: glyph bits follow no pattern a branch predictor could learn.
        for (int i = 0; i < r.width(); ++i) out[i] = (out[i] & ~mask[i]) | (ink & mask[i]);
    }
}

// Copies a glyph's row of a few pixels. A copy routine's call and set-up would cost more than the
// copy itself.
void CopyRow(uint32_t* out, const uint32_t* in, int n) {
    InBlocks(n, [&](int i, int k) { std::memcpy(out + i, in + i, k * sizeof(uint32_t)); });
}

// Whether every glyph of the text has a ready opaque cell in these colours; composes those missing.
bool HaveCells(const Font& font, std::string_view chars, uint32_t ink, uint32_t back) {
    for (unsigned char c : chars)
        if (!font.opaqueCell(c, ink, back)) return false;
    return true;
}

// Copies `rows` rows of `width` pixels, `stride` apart in the cell, `px.stride` on the surface.
void CopyRows(const Pixels& px, uint32_t* out, const uint32_t* in, int width, int rows, int stride) {
    // All rows of a glyph are as wide: rows of four to eight pixels, a glyph of the usual fonts,
    // are two overlapping blocks each, with no test per row.
    if (width >= 4 && width <= 8) {
        for (int y = 0; y < rows; ++y, out += px.stride, in += stride) {
            std::memcpy(out, in, 4 * sizeof(uint32_t));
            std::memcpy(out + width - 4, in + width - 4, 4 * sizeof(uint32_t));
        }
        return;
    }
    for (int y = 0; y < rows; ++y, out += px.stride, in += stride) CopyRow(out, in, width);
}

// Opaque text whose every glyph has a ready cell: each glyph's cell is copied row by row.
void CopyCells(const Pixels& px, const Font& font, std::string_view chars, int left, int top, uint32_t ink,
               uint32_t back) {
    const int height = font.metrics().tmHeight;
    int pen = left;
    for (unsigned char c : chars) {
        const int advance = font.glyph(c).advance;
        const Rect r = Rect{pen, top, pen + advance, top + height}.intersect(px.clip);
        if (!r.empty()) {
            const uint32_t* cell = font.opaqueCell(c, ink, back);
            const uint32_t* in = &cell[static_cast<size_t>(r.top - top) * advance + (r.left - pen)];
            CopyRows(px, &px.at(r.left, r.top), in, r.width(), r.height(), advance);
        }
        pen += advance;
    }
}

}  // namespace

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR text, int count) {
    DeviceContext* found = FindDC(hdc);
    if (!found || count < 0 || (count > 0 && !text)) return FALSE;
    const Font& font = *found->font;
    const std::string_view chars(text ? text : "", static_cast<size_t>(count));
    const TEXTMETRICA& tm = font.metrics();
    // Glyphs and cells not yet cached are made before the surface is locked.
    const int width = font.extent(chars);
    const uint32_t ink = ToPixel(found->textColor), back = ToPixel(found->bkColor);
    const bool cells = found->bkMode == OPAQUE && HaveCells(font, chars, ink, back);
    return Draw(found, [&](DeviceContext& dc, Canvas& canvas) {
        const bool updateCp = dc.textAlign & TA_UPDATECP;
        const POINT at = updateCp ? dc.position : POINT{x, y};
        const UINT horizontal = dc.textAlign & TA_CENTER, vertical = dc.textAlign & TA_BASELINE;
        const int left = horizontal == TA_CENTER  ? at.x - width / 2
                         : horizontal == TA_RIGHT ? at.x - width
                                                  : at.x;
        const int top = vertical == TA_BASELINE ? at.y - tm.tmAscent
                        : vertical == TA_BOTTOM ? at.y - tm.tmHeight
                                                : at.y;
        const Rect cell{left, top, left + width, top + tm.tmHeight};
        canvas.touch(cell);
        const Pixels px = canvas.pixels();
        if (cells) {
            CopyCells(px, font, chars, left, top, ink, back);
        } else {
            if (dc.bkMode == OPAQUE) px.fill(cell, back);
            // Glyphs stay inside their text's cells, as the opaque fill does.
            int pen = left;
            for (unsigned char c : chars) {
                const Glyph& g = font.glyph(c);
                Blit(px, g, pen + g.left, top + tm.tmAscent - g.top, cell, ink);
                pen += g.advance;
            }
        }
        if (updateCp && horizontal != TA_CENTER) dc.position.x += horizontal == TA_RIGHT ? -width : width;
    });
}

BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA metrics) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !metrics) return FALSE;
    *metrics = dc->font->metrics();
    return TRUE;
}

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR text, int count, LPSIZE size) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !size || count < 0 || (count > 0 && !text)) return FALSE;
    size->cx = dc->font->extent({text ? text : "", static_cast<size_t>(count)});
    size->cy = dc->font->metrics().tmHeight;
    return TRUE;
}
