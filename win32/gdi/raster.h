// The rasterizer: lines, rectangles, ellipses and polygons on a canvas, in logical coordinates.
// An absent pen or brush ink (PS_NULL, NULL_BRUSH) leaves out the outline or the fill.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

#include "canvas.h"
#include "device_context.h"

namespace win32::gdi {

// One-pixel line by the diamond rule: the start pixel is drawn, the end pixel is not.
void DrawLine(Canvas& canvas, POINT from, POINT to, uint32_t pixel);

// Figures in the box [box.left, box.right) x [box.top, box.bottom).
void DrawRectangle(Canvas& canvas, Rect box, Ink pen, Ink brush);
void DrawEllipse(Canvas& canvas, Rect box, Ink pen, Ink brush);

// Closed polygon, filled by the alternate rule (pixel centres on a left or top edge are inside,
// on a right or bottom edge outside), then outlined through every vertex.
void DrawPolygon(Canvas& canvas, std::span<const POINT> points, Ink pen, Ink brush);

}  // namespace win32::gdi
