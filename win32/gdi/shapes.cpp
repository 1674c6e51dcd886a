// The shape calls: lines, rectangles, ellipses, polygons, PatBlt and single pixels.
#include <windows.h>

#include "drawing.h"
#include "raster.h"

using namespace win32::gdi;
using win32::Rect;

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT previous) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) return FALSE;
    // The old position has to be read out before the next line overwrites it; a null previous
    // skips only this copy.
    if (previous) *previous = dc->position;
    dc->position = {x, y};
    return TRUE;
}

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
    return Draw(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        // Without a pen nothing is drawn, yet the position still moves. DrawLine leaves out the
        // end pixel, so the corner between two chained calls is left to the second one, which
        // starts there.
        if (auto pen = dc.penPixel()) DrawLine(canvas, dc.position, {x, y}, *pen);
        dc.position = {x, y};
    });
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    return Draw(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        DrawRectangle(canvas, {left, top, right, bottom}, dc.penPixel(), dc.brushPixel());
    });
}

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    return Draw(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        DrawEllipse(canvas, {left, top, right, bottom}, dc.penPixel(), dc.brushPixel());
    });
}

BOOL WINAPI Polygon(HDC hdc, const POINT* points, int count) {
    // Refusing small counts here also keeps a negative one from turning into a huge size_t in the
    // cast below.
    if (!points || count < 2) return FALSE;
    return Draw(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        DrawPolygon(canvas, {points, static_cast<size_t>(count)}, dc.penPixel(), dc.brushPixel());
    });
}

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    if (rop != PATCOPY && rop != PATINVERT && rop != DSTINVERT && rop != BLACKNESS && rop != WHITENESS)
        return FALSE;
    // A negative size extends left of x or above y: x = 10 with width = -4 becomes x = 6 with
    // width = 4. The corner has to move before the sign flips.
    if (width < 0) x += width, width = -width;
    if (height < 0) y += height, height = -height;
    return Draw(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        const Rect area{x, y, x + width, y + height};
        const auto brush = dc.brushPixel();
        // PATCOPY and PATINVERT change no pixel without a brush, so area is then left untouched;
        // the other three operations need no brush.
        if (brush || (rop != PATCOPY && rop != PATINVERT)) canvas.touch(area);
        const Pixels& px = canvas.pixels();
        switch (rop) {
            case PATCOPY:
                if (brush) px.fill(area, *brush);
                break;
            case PATINVERT:
                if (brush) px.visit(area, [b = *brush](int, int, uint32_t& p) { p ^= b; });
                break;
            case DSTINVERT:
                // Flips the three colour bytes and leaves the top one alone: 0x00FF8000 becomes
                // 0x00007FFF.
                px.visit(area, [](int, int, uint32_t& p) { p ^= 0xFFFFFF; });
                break;
            case BLACKNESS:
                px.fill(area, 0);
                break;
            case WHITENESS:
                px.fill(area, 0xFFFFFF);
                break;
        }
    });
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
    COLORREF result = CLR_INVALID;
    Draw(hdc, [&](DeviceContext&, Canvas& canvas) {
        // A point outside the clip returns before at() is reached, and result keeps CLR_INVALID.
        if (!canvas.clip().contains(x, y)) return;
        canvas.pixels().at(x, y) = ToPixel(color);
        canvas.touch({x, y, x + 1, y + 1});
        result = color & 0xFFFFFF;
    });
    return result;
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    COLORREF result = CLR_INVALID;
    Draw(hdc, [&](DeviceContext&, Canvas& canvas) {
        if (canvas.clip().contains(x, y)) result = ToColorRef(canvas.pixels().at(x, y));
    });
    return result;
}
