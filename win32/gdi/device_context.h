// What a device context holds: the surface it draws into, its mapping and clip, the selected
// objects and the attributes that the Set* calls change.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>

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

// Only the thread that uses a device context reads or changes its attributes; the selected
// objects change under the handle table's lock, and each selection keeps a copy of what drawing
// needs so that drawing never goes back to the table for it.
struct DeviceContext {
    std::shared_ptr<Surface> surface;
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

    std::optional<uint32_t> penPixel() const {
        return pen.style == PS_NULL ? std::nullopt : std::optional(ToPixel(pen.color));
    }
    std::optional<uint32_t> brushPixel() const {
        return brush.hollow ? std::nullopt : std::optional(ToPixel(brush.color));
    }
};

}  // namespace win32::gdi
