// The layer's own entry points into GDI: device contexts over a surface, fonts, and object counts.
#pragma once

#include <windows.h>

#include <memory>

#include "surface.h"

namespace win32::gdi {

// A device context in its default state, drawing into `surface`. Logical (0, 0) maps to `origin`
// (surface pixels) and all drawing is clipped to `clip` (surface pixels). `crossThread` marks a DC
// taken on a thread other than its window's, whose drawing another thread presents.
HDC CreateSurfaceDC(const std::shared_ptr<Surface>& surface, POINT origin, Rect clip,
                    bool crossThread = false);
// Ends the DC: its handle goes stale (the DC may be kept for the next one on its surface). Returns
// whether it was marked `crossThread`.
bool DeleteSurfaceDC(HDC dc);

// A font by face name, point size (at 96 dpi) and weight, for the dialog manager, the controls and
// the menus. Faces that
// the desktop does not have map to a close match found through fontconfig.
HFONT CreateFontForFace(const char* face, int pointSize, int weight);

struct ObjectCounts {
    int pens = 0;
    int brushes = 0;
    int fonts = 0;
    int dcs = 0;
    bool operator==(const ObjectCounts&) const = default;
};
// Live objects created by the program and the layer (stock objects are not counted).
ObjectCounts LiveObjectCounts();

}  // namespace win32::gdi
