/*
 * Supplies the drawing steps that the dialog controls share. A PaintScope spans one paint: it
 * opens the device context, picks up the client rectangle and selects the font, and its destructor
 * undoes this in reverse order. The other helpers treat the right and bottom edges as exclusive.
 */
#include "win32/user/dialog_paint.h"

namespace win32::user {

PaintScope::PaintScope(HWND window, HFONT font) : window_(window) {
    BeginPaint(window, &paint_);
    GetClientRect(window, &client_);
    if (font) {
        previousFont_ = SelectObject(paint_.hdc, font);
    }
}

PaintScope::~PaintScope() {
    if (previousFont_) {
        SelectObject(paint_.hdc, previousFont_);
    }
    EndPaint(window_, &paint_);
}

void FillSolid(HDC dc, const RECT& rect, int colour) { FillRect(dc, &rect, GetSysColorBrush(colour)); }

void DrawRing(HDC dc, RECT& rect, int topLeft, int bottomRight) {
    const RECT& r = rect;
    // The top and left strips stop one pixel short, leaving the top-right and bottom-left corners
    // to the `bottomRight` colour: on {0,0,10,10} the top strip covers x 0 to 8, the bottom one 0
    // to 9.
    FillSolid(dc, {r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    FillSolid(dc, {r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    FillSolid(dc, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    FillSolid(dc, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    rect = Deflated(rect, 1);
}

void DrawFocusDots(HDC dc, const RECT& rect) {
    const COLORREF colour = GetSysColor(COLOR_BTNTEXT);
    // Walk the outline clockwise so that the dots alternate all the way round.
    int step = 0;
    auto dot = [&](int x, int y) {
        if (step++ % 2 == 0) {
            SetPixel(dc, x, y, colour);
        }
    };
    // Each side leaves its last corner to the next: 5 by 4 pixels give 4+3+4+3 = 14 steps.
    for (int x = rect.left; x < rect.right - 1; ++x) dot(x, rect.top);
    for (int y = rect.top; y < rect.bottom - 1; ++y) dot(rect.right - 1, y);
    for (int x = rect.right - 1; x > rect.left; --x) dot(x, rect.bottom - 1);
    for (int y = rect.bottom - 1; y > rect.top; --y) dot(rect.left, y);
}

RECT Deflated(const RECT& rect, int by) {
    return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

}  // namespace win32::user
