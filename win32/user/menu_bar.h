// The menu bar: a band at the top of a top-level window's surface, above the client area.
#pragma once

#include <vector>

#include "menu_resource.h"
#include "window.h"

namespace win32::user {

constexpr int kMenuBarHeight = 20;

// Where each item of the bar lies, in the window's outer coordinates.
std::vector<Rect> MenuBarItemRects(const Menu& menu);

// Draws the band of a window that has a menu bar straight into its surface, with `highlighted`
// (an item index, or -1) drawn as the open item.
void PaintMenuBar(const Window& window, int highlighted = -1);

// The bar item under `screen`, or -1.
int MenuBarItemAt(const Window& window, POINT screen);

}  // namespace win32::user
