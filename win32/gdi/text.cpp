// Text output and measurement with the font selected in a device context.
#include <windows.h>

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

}  // namespace

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR text, int count) {
    DeviceContext* found = FindDC(hdc);
    if (!found || count < 0 || (count > 0 && !text)) return FALSE;
    const Font& font = *found->font;
    const std::string_view chars(text ? text : "", static_cast<size_t>(count));
    const TEXTMETRICA& tm = font.metrics();
    const int width = font.extent(chars);  // renders any glyph not yet cached, before the surface is locked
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
        if (dc.bkMode == OPAQUE) px.fill(cell, ToPixel(dc.bkColor));
        // Glyphs stay inside their text's cells, as the opaque fill does.
        const uint32_t ink = ToPixel(dc.textColor);
        int pen = left;
        for (unsigned char c : chars) {
            const Glyph& g = font.glyph(c);
            Blit(px, g, pen + g.left, top + tm.tmAscent - g.top, cell, ink);
            pen += g.advance;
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
