// What a device context holds: the surface it draws into, its mapping and clip, the selected
// objects and the attributes that the Set* calls change.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "surface.h"

namespace win32::gdi {

class Font;

struct Pen {
    int style = PS_SOLID;
    COLORREF color = 0;
};

struct Brush {
    bool hollow = false;
    COLORREF color = 0;
};

// COLORREF is 0x00BBGGRR; surface pixels are 0x00RRGGBB.
constexpr uint32_t ToPixel(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }
constexpr COLORREF ToColorRef(uint32_t pixel) { return RGB(pixel >> 16, pixel >> 8, pixel); }

// The pixel a pen or brush draws, or none (PS_NULL, NULL_BRUSH). One 32-bit value with a mark for
// none that no pixel has, so that it goes to the rasterizer in a register: an optional is built on
// the stack and read back whole, which stalls on every shape.
class Ink {
public:
    constexpr Ink() = default;
    constexpr Ink(uint32_t pixel) : value_(pixel) {}

    constexpr explicit operator bool() const { return value_ != kNone; }
    constexpr uint32_t operator*() const { return value_; }

private:
    static constexpr uint32_t kNone = 0xFF000000;  // pixels are 0x00RRGGBB
    uint32_t value_ = kNone;
};

// Only the thread that uses a device context reads or changes its attributes; the selected
// objects change under the handle table's lock, and each selection keeps a copy of what drawing
// needs so that drawing never goes back to the table for it. Plain values, so that a DC is put
// back in the default state with one copy.
struct DeviceState {
    POINT origin{};  // surface pixel of logical (0, 0)
    Rect clip;       // surface pixels

    HPEN penHandle = nullptr;
    HBRUSH brushHandle = nullptr;
    HFONT fontHandle = nullptr;
    Pen pen;
    Brush brush;
    const Font* font = nullptr;

    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    UINT textAlign = TA_TOP | TA_LEFT | TA_NOUPDATECP;
    POINT position{};  // the current position of MoveToEx/LineTo
    bool crossThread = false;  // see CreateSurfaceDC

    Ink penPixel() const { return pen.style == PS_NULL ? Ink() : Ink(ToPixel(pen.color)); }
    Ink brushPixel() const { return brush.hollow ? Ink() : Ink(ToPixel(brush.color)); }
};

struct DeviceContext : DeviceState {
    std::shared_ptr<Surface> surface;
};

}  // namespace win32::gdi
